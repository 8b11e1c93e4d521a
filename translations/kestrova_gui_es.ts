<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Kestrova</name>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Exporting - Please wait......</source>
        <translation>Exportando - Espere, por favor......</translation>
    </message>
    <message>
        <source>Exercise Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Muscle Group:</source>
        <translation>Grupo muscular:</translation>
    </message>
    <message>
        <source>Instructions:</source>
        <translation>Instrucciones:</translation>
    </message>
    <message>
        <source>Select Exercise:</source>
        <translation>Ejercicio:</translation>
    </message>
    <message>
        <source>Exercise Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Close
Exercise</source>
        <translation>Cerrar
ejercicio</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distancia:</translation>
    </message>
    <message>
        <source>Sets:</source>
        <translation>Series:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Reps:</source>
        <translation>Repeticiones:</translation>
    </message>
    <message>
        <source>Target Heart Rate:</source>
        <translation>FC objetivo:</translation>
    </message>
    <message>
        <source>Equipment Weight:</source>
        <translation>Peso equipo:</translation>
    </message>
    <message>
        <source>My Exercise</source>
        <translation>Mi ejercicio</translation>
    </message>
    <message>
        <source>My Body</source>
        <translation>Mi cuerpo</translation>
    </message>
    <message>
        <source>Body Management Options</source>
        <translation>Opciones de gestión corporal</translation>
    </message>
    <message>
        <source>View or Modify
User Profile</source>
        <translation>Ver o modificar
el perfil de usuario</translation>
    </message>
    <message>
        <source>Record Body
State History</source>
        <translation>Registrar el historial
del estado corporal</translation>
    </message>
    <message>
        <source>Close
My Body</source>
        <translation>Cerrar
Mi cuerpo</translation>
    </message>
    <message>
        <source>Keep your profile up to date: age, height, weight and the other body values, your targets, activity level and diet. Record your body state regularly to follow its progress in your history.</source>
        <translation>Mantenga su perfil al día: edad, estatura, peso y los demás valores corporales, sus objetivos, su nivel de actividad y su dieta. Registre su estado corporal con regularidad para seguir su evolución en el historial.</translation>
    </message>
    <message>
        <source>Exercise Management Options</source>
        <translation>Opciones de gestión del ejercicio</translation>
    </message>
    <message>
        <source>Exercise Planner</source>
        <translation>Planificador de ejercicio</translation>
    </message>
    <message>
        <source>Record
Exercise History</source>
        <translation>Registrar el historial
de ejercicio</translation>
    </message>
    <message>
        <source>Close
My Exercise</source>
        <translation>Cerrar
Mi ejercicio</translation>
    </message>
    <message>
        <source>Plan your weekly exercise programs: each day of a program lists the cardiovascular, weight-training and custom-defined exercises you mean to do, in order. Record what you actually did, exercise by exercise, to follow your progress in your history.</source>
        <translation>Planifique sus programas semanales de ejercicio: cada día de un programa enumera, por orden, los ejercicios cardiovasculares, de musculación y personalizados que piensa hacer. Registre lo que ha hecho realmente, ejercicio por ejercicio, para seguir su evolución en el historial.</translation>
    </message>
    <message>
        <source>How to use the exercise planner</source>
        <translation>Cómo usar el planificador de ejercicio</translation>
    </message>
    <message>
        <source>Choose the program and the day. The Add buttons put a new exercise at the end of the day; select one to see its values, to modify or delete it, or to move it within the day&apos;s order.</source>
        <translation>Elija el programa y el día. Los botones Añadir ponen un ejercicio nuevo al final del día; seleccione uno para ver sus valores, modificarlo, eliminarlo o moverlo dentro del orden del día.</translation>
    </message>
    <message>
        <source>Pick an exercise from the list or type your own description, then enter the planned duration, intensity, speed, distance and heart rate. A value left empty is 0 and shows as N/A.</source>
        <translation>Elija un ejercicio de la lista o escriba su propia descripción y luego introduzca la duración, la intensidad, la velocidad, la distancia y la frecuencia cardíaca previstas. Un valor vacío es 0 y se muestra como N/A.</translation>
    </message>
    <message>
        <source>Choose a muscle group and one of its exercises: description and instructions are filled in and can be edited. Enter the range of sets and reps (one number counts for both) and the weight.</source>
        <translation>Elija un grupo muscular y uno de sus ejercicios: la descripción y las instrucciones se rellenan y pueden editarse. Introduzca el intervalo de series y repeticiones (un solo número vale para ambos) y el peso.</translation>
    </message>
    <message>
        <source>Choose the muscle group and type a description. Fill in the values that apply; the others stay 0 and show as N/A.</source>
        <translation>Elija el grupo muscular y escriba una descripción. Rellene los valores que correspondan; los demás quedan en 0 y se muestran como N/A.</translation>
    </message>
    <message>
        <source>No Start Date</source>
        <translation>Sin fecha de inicio</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Día:</translation>
    </message>
    <message>
        <source>Exercise Program:</source>
        <translation>Programa de ejercicio:</translation>
    </message>
    <message>
        <source>Week Start Date:</source>
        <translation>Inicio de la semana:</translation>
    </message>
    <message>
        <source>Move Exercise
Up in List</source>
        <translation>Subir el
ejercicio</translation>
    </message>
    <message>
        <source>Move Exercise
Down in List</source>
        <translation>Bajar el
ejercicio</translation>
    </message>
    <message>
        <source>Add Cardiovascular Exercise</source>
        <translation>Añadir ejercicio cardio</translation>
    </message>
    <message>
        <source>Add Weight-Training Exercise</source>
        <translation>Añadir ejercicio de pesas</translation>
    </message>
    <message>
        <source>Add Custom-Defined Exercise</source>
        <translation>Añadir ejercicio propio</translation>
    </message>
    <message>
        <source>Modify Selected Exercise</source>
        <translation>Modificar el ejercicio</translation>
    </message>
    <message>
        <source>Delete Selected Exercise</source>
        <translation>Eliminar el ejercicio</translation>
    </message>
    <message>
        <source>Delete All  Exercises</source>
        <translation>Eliminar todos los ejercicios</translation>
    </message>
    <message>
        <source>Close 
Planner</source>
        <translation>Cerrar
planificador</translation>
    </message>
    <message>
        <source>Exercise Week Print Preview</source>
        <translation>Vista previa de la semana</translation>
    </message>
    <message>
        <source>Exercise Day Print Preview</source>
        <translation>Vista previa del día</translation>
    </message>
    <message>
        <source>&amp;Omit Exercise Instructions on Prints</source>
        <translation>&amp;Omitir las instrucciones de los ejercicios al imprimir</translation>
    </message>
    <message>
        <source>An exercise program is a full seven-day week, Monday to Sunday, and each day can hold any number of cardiovascular, weight-training and custom-defined exercises in the order you do them.

Open a program to plan its days in the exercise planner. While the planner is open you can choose another program there without closing it.

Copy a program to start a variation of it, or copy a single day to another day of the same or of another program.</source>
        <translation>Un programa de ejercicio es una semana completa de siete días, de lunes a domingo, y cada día puede contener cualquier número de ejercicios cardiovasculares, de musculación y personalizados en el orden en que los hace.

Abra un programa para planificar sus días en el planificador de ejercicio. Mientras el planificador está abierto puede elegir allí otro programa sin cerrarlo.

Copie un programa para empezar una variante, o copie un solo día a otro día del mismo programa o de otro.</translation>
    </message>
    <message>
        <source>Select the exercise program to open in the exercise planner. The planner shows the program&apos;s first day; choose any other day or program there.</source>
        <translation>Seleccione el programa de ejercicio que desea abrir en el planificador. El planificador muestra el primer día del programa; allí puede elegir cualquier otro día o programa.</translation>
    </message>
    <message>
        <source>Type a name that describes the new program, for example &quot;Spring Strength Week&quot; (at most 40 characters). The new program is empty and opens in the exercise planner, where you add the exercises of each day.</source>
        <translation>Escriba un nombre que describa el programa nuevo, por ejemplo &quot;Semana de fuerza de primavera&quot; (40 caracteres como máximo). El programa nuevo está vacío y se abre en el planificador de ejercicio, donde se añaden los ejercicios de cada día.</translation>
    </message>
    <message>
        <source>A copy of a complete program takes its start date and every exercise of all seven days.

A copied day adds its exercises after those the target day already holds, in the same order. A day can be copied to another day of the same program or to any day of another program.</source>
        <translation>La copia de un programa completo toma su fecha de inicio y todos los ejercicios de los siete días.

Un día copiado añade sus ejercicios, en el mismo orden, después de los que ya tiene el día de destino. Un día puede copiarse a otro día del mismo programa o a cualquier día de otro programa.</translation>
    </message>
    <message>
        <source>The program and all its exercises take the new name. Exercise history recorded earlier keeps the name it was recorded under.</source>
        <translation>El programa y todos sus ejercicios toman el nombre nuevo. El historial de ejercicio registrado antes conserva el nombre con el que se registró.</translation>
    </message>
    <message>
        <source>The program and all its exercises are removed for good. Exercise history recorded with the program stays in your history.</source>
        <translation>El programa y todos sus ejercicios se eliminan definitivamente. El historial de ejercicio registrado con el programa se conserva en su historial.</translation>
    </message>
    <message>
        <source>Exercise Program Options</source>
        <translation>Opciones de programas de ejercicio</translation>
    </message>
    <message>
        <source>Open Existing
Exercise Program</source>
        <translation>Abrir un programa
de ejercicio existente</translation>
    </message>
    <message>
        <source>Create New
Exercise Program</source>
        <translation>Crear un programa
de ejercicio nuevo</translation>
    </message>
    <message>
        <source>Create a Copy of an Exercise Program</source>
        <translation>Copiar un programa de ejercicio</translation>
    </message>
    <message>
        <source>Rename an Existing Exercise Program</source>
        <translation>Renombrar un programa de ejercicio</translation>
    </message>
    <message>
        <source>Delete an Existing Exercise Program</source>
        <translation>Eliminar un programa de ejercicio</translation>
    </message>
    <message>
        <source>Import Exercise Programs into your User File</source>
        <translation>Importar programas de ejercicio</translation>
    </message>
    <message>
        <source>Create Exercise Program Exchange File</source>
        <translation>Crear archivo de intercambio de programas</translation>
    </message>
    <message>
        <source>Close
Options</source>
        <translation>Cerrar
opciones</translation>
    </message>
    <message>
        <source>Select Exercise Program to Open:</source>
        <translation>Seleccione el programa de ejercicio que desea abrir:</translation>
    </message>
    <message>
        <source>The list is empty - No exercise programs to open.</source>
        <translation>La lista está vacía: no hay programas de ejercicio para abrir.</translation>
    </message>
    <message>
        <source>Close
Program </source>
        <translation>Cerrar
programa </translation>
    </message>
    <message>
        <source>Type a Descriptive Name for the New Exercise Program:</source>
        <translation>Escriba un nombre descriptivo para el nuevo programa de ejercicio:</translation>
    </message>
    <message>
        <source>Close
Create</source>
        <translation>Cerrar
creación</translation>
    </message>
    <message>
        <source>Copy Complete
Exercise Program</source>
        <translation>Copiar el programa
de ejercicio completo</translation>
    </message>
    <message>
        <source>Copy Day in
Exercise Program</source>
        <translation>Copiar un día del
programa de ejercicio</translation>
    </message>
    <message>
        <source>Select Exercise Program to Copy:</source>
        <translation>Seleccione el programa de ejercicio que desea copiar:</translation>
    </message>
    <message>
        <source>The list is empty - There are no exercise programs in this user file.</source>
        <translation>La lista está vacía: no hay programas de ejercicio en este archivo de usuario.</translation>
    </message>
    <message>
        <source>Type a New Descriptive Name to Copy the Exercise Program to:</source>
        <translation>Escriba un nombre descriptivo nuevo para la copia del programa de ejercicio:</translation>
    </message>
    <message>
        <source>Select Exercise Program:</source>
        <translation>Seleccione el programa de ejercicio:</translation>
    </message>
    <message>
        <source>Select Exercise Day:</source>
        <translation>Seleccione el día de ejercicio:</translation>
    </message>
    <message>
        <source>COPY FROM:</source>
        <translation>COPIAR DE:</translation>
    </message>
    <message>
        <source>COPY TO:</source>
        <translation>COPIAR A:</translation>
    </message>
    <message>
        <source>The list is empty - No exercise programs to copy.</source>
        <translation>La lista está vacía: no hay programas de ejercicio para copiar.</translation>
    </message>
    <message>
        <source>Close
Copy</source>
        <translation>Cerrar
copia</translation>
    </message>
    <message>
        <source>Select Exercise Program to Rename:</source>
        <translation>Seleccione el programa de ejercicio que desea renombrar:</translation>
    </message>
    <message>
        <source>The list is empty - No exercise programs to rename.</source>
        <translation>La lista está vacía: no hay programas de ejercicio para renombrar.</translation>
    </message>
    <message>
        <source>Type a New Descriptive Name for the Exercise Program:</source>
        <translation>Escriba un nombre descriptivo nuevo para el programa de ejercicio:</translation>
    </message>
    <message>
        <source>Close
Rename</source>
        <translation>Cerrar
renombrar</translation>
    </message>
    <message>
        <source>Select Exercise Program to Delete:</source>
        <translation>Seleccione el programa de ejercicio que desea eliminar:</translation>
    </message>
    <message>
        <source>The list is empty - No exercise programs to delete.</source>
        <translation>La lista está vacía: no hay programas de ejercicio para eliminar.</translation>
    </message>
    <message>
        <source>Close
Delete</source>
        <translation>Cerrar
eliminación</translation>
    </message>
    <message>
        <source>Open Exercise Program</source>
        <translation>Abrir programa de ejercicio</translation>
    </message>
    <message>
        <source>Create New Exercise Program</source>
        <translation>Crear programa de ejercicio nuevo</translation>
    </message>
    <message>
        <source>Copy Exercise Program</source>
        <translation>Copiar programa de ejercicio</translation>
    </message>
    <message>
        <source>Copy a Day between or within Exercise Programs</source>
        <translation>Copiar un día entre programas de ejercicio o dentro de uno</translation>
    </message>
    <message>
        <source>Rename Exercise Program</source>
        <translation>Renombrar programa de ejercicio</translation>
    </message>
    <message>
        <source>Delete Exercise Program</source>
        <translation>Eliminar programa de ejercicio</translation>
    </message>
    <message>
        <source>Choose the date, the program and the day you trained. The day&apos;s exercises are listed in their planned order and the one selected shows its planned values: change them to what you actually did and press Accept. The next exercise is then selected for you.

Check &quot;Update Exercise Program&quot; to raise the planned values your performance exceeded. &quot;Undo Last Save&quot; takes back the last record, with its program update, until you choose another date, program or day.</source>
        <translation>Elija la fecha, el programa y el día en que entrenó. Los ejercicios del día aparecen en el orden previsto y el seleccionado muestra sus valores previstos: cámbielos por lo que hizo realmente y pulse Aceptar. Después se selecciona el ejercicio siguiente.

Marque &quot;Actualizar el programa de ejercicio&quot; para subir los valores previstos que su rendimiento superó. &quot;Deshacer el último guardado&quot; retira el último registro, con su actualización del programa, hasta que elija otra fecha, otro programa u otro día.</translation>
    </message>
    <message>
        <source>Record Exercise History</source>
        <translation>Registrar el historial de ejercicio</translation>
    </message>
    <message>
        <source>Select Recording Date:</source>
        <translation>Fecha del registro:</translation>
    </message>
    <message>
        <source>Select Weekly Exercise Program:</source>
        <translation>Programa semanal de ejercicio:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Fecha de inicio:</translation>
    </message>
    <message>
        <source>Specify Exercise Parameters:</source>
        <translation>Indique los parámetros del ejercicio:</translation>
    </message>
    <message>
        <source>Fatigue:</source>
        <translation>Fatiga:</translation>
    </message>
    <message>
        <source>Heart Rate:</source>
        <translation>Frec. cardíaca:</translation>
    </message>
    <message>
        <source>Update Exercise Program</source>
        <translation>Actualizar el programa de ejercicio</translation>
    </message>
    <message>
        <source>Undo Last Save</source>
        <translation>Deshacer el último guardado</translation>
    </message>
    <message>
        <source>Close 
Recording</source>
        <translation>Cerrar
registro</translation>
    </message>
    <message>
        <source>License and Disclaimer</source>
        <translation>Licencia y aviso legal</translation>
    </message>
    <message>
        <source>Print License and Disclaimer</source>
        <translation>Imprimir licencia y aviso legal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Print this FAQ</source>
        <translation>Imprimir estas preguntas frecuentes</translation>
    </message>
    <message>
        <source>Close FAQs</source>
        <translation>Cerrar preguntas</translation>
    </message>
    <message>
        <source>Choose a question on the left to read its answer.</source>
        <translation>Elija una pregunta a la izquierda para leer su respuesta.</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>Print User Guide Chapter</source>
        <translation>Imprimir el capítulo de la guía</translation>
    </message>
    <message>
        <source>The PDF file could not be written:
%1

Please choose a folder you can write to.</source>
        <translation>No se pudo escribir el archivo PDF:
%1

Elija una carpeta en la que pueda escribir.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>The web page could not be opened:
%1</source>
        <translation>No se pudo abrir la página web:
%1</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Body State History Overview</source>
        <translation>Resumen del historial del estado corporal</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>years</source>
        <translation>años</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Estatura</translation>
    </message>
    <message>
        <source>Body Mass</source>
        <translation>Masa corporal</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>Measures Off</source>
        <translation>Medidas desactivadas</translation>
    </message>
    <message>
        <source>Cardio</source>
        <translation>Cardio</translation>
    </message>
    <message>
        <source>Cardio Off</source>
        <translation>Cardio desactivado</translation>
    </message>
    <message>
        <source>Cholesterol</source>
        <translation>Colesterol</translation>
    </message>
    <message>
        <source>Cholesterol Off</source>
        <translation>Colesterol desactivado</translation>
    </message>
    <message>
        <source>Blood Glucose</source>
        <translation>Glucosa en sangre</translation>
    </message>
    <message>
        <source>Glucose Off</source>
        <translation>Glucosa desactivada</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Forma física</translation>
    </message>
    <message>
        <source>Fitness Off</source>
        <translation>Forma física desactivada</translation>
    </message>
    <message>
        <source>Body Weight</source>
        <translation>Peso corporal</translation>
    </message>
    <message>
        <source>Body Fat</source>
        <translation>Grasa corporal</translation>
    </message>
    <message>
        <source>Lean Body Mass (LBM)</source>
        <translation>Masa magra (MCM)</translation>
    </message>
    <message>
        <source>Body Mass Index (BMI)</source>
        <translation>IMC</translation>
    </message>
    <message>
        <source>Waist/Hips Ratio</source>
        <translation>Relación cintura/cadera</translation>
    </message>
    <message>
        <source>Body Shape</source>
        <translation>Forma del cuerpo</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>Presión arterial</translation>
    </message>
    <message>
        <source>mm Hg</source>
        <translation>mm Hg</translation>
    </message>
    <message>
        <source>Resting Heart Rate</source>
        <translation>FC en reposo</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>Detailed Body State History</source>
        <translation>Estado corporal detallado</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Body State
Overview</source>
        <translation>Resumen del
estado corporal</translation>
    </message>
    <message>
        <source>Body Weight
History</source>
        <translation>Historial del
peso corporal</translation>
    </message>
    <message>
        <source>Body Fat
History</source>
        <translation>Historial de la
grasa corporal</translation>
    </message>
    <message>
        <source>Body Measures
History</source>
        <translation>Historial de las
medidas corporales</translation>
    </message>
    <message>
        <source>Measures
Off</source>
        <translation>Medidas
desactivadas</translation>
    </message>
    <message>
        <source>Cardio
History</source>
        <translation>Historial
cardio</translation>
    </message>
    <message>
        <source>Cardio
Off</source>
        <translation>Cardio
desactivado</translation>
    </message>
    <message>
        <source>Cholesterol
History</source>
        <translation>Historial del
colesterol</translation>
    </message>
    <message>
        <source>Cholesterol
Off</source>
        <translation>Colesterol
desactivado</translation>
    </message>
    <message>
        <source>Blood Glucose
History</source>
        <translation>Historial de la
glucosa en sangre</translation>
    </message>
    <message>
        <source>Blood Glucose
Off</source>
        <translation>Glucosa en sangre
desactivada</translation>
    </message>
    <message>
        <source>Fitness
History</source>
        <translation>Historial de la
forma física</translation>
    </message>
    <message>
        <source>Fitness
Off</source>
        <translation>Forma física
desactivada</translation>
    </message>
    <message>
        <source>Export Body State History</source>
        <translation>Exportar el historial</translation>
    </message>
    <message>
        <source>Close Detailed
Body State</source>
        <translation>Cerrar estado
detallado</translation>
    </message>
    <message>
        <source>Delete History by Date</source>
        <translation>Eliminar por fecha</translation>
    </message>
    <message>
        <source>Delete History by Date Prior</source>
        <translation>Eliminar antes de una fecha</translation>
    </message>
    <message>
        <source>Delete All Body State History</source>
        <translation>Eliminar todo el historial</translation>
    </message>
    <message>
        <source>Body State History Print Preview</source>
        <translation>Vista previa del historial</translation>
    </message>
    <message>
        <source>Profile Graphs Print Preview</source>
        <translation>Vista previa de los gráficos</translation>
    </message>
    <message>
        <source>Body Weight History</source>
        <translation>Historial del peso corporal</translation>
    </message>
    <message>
        <source>Target Weight</source>
        <translation>Peso objetivo</translation>
    </message>
    <message>
        <source>Body Fat History</source>
        <translation>Historial de la grasa corporal</translation>
    </message>
    <message>
        <source>Target Body Fat</source>
        <translation>Grasa corporal objetivo</translation>
    </message>
    <message>
        <source>Body Measures History</source>
        <translation>Historial de las medidas corporales</translation>
    </message>
    <message>
        <source>Torso Profile</source>
        <translation>Perfil del torso</translation>
    </message>
    <message>
        <source>Limbs Profile</source>
        <translation>Perfil de las extremidades</translation>
    </message>
    <message>
        <source>Joints Profile</source>
        <translation>Perfil de las articulaciones</translation>
    </message>
    <message>
        <source>Cardio History</source>
        <translation>Historial cardio</translation>
    </message>
    <message>
        <source>Blood Pressure Profile</source>
        <translation>Perfil de la presión arterial</translation>
    </message>
    <message>
        <source>Heart Rate Profile</source>
        <translation>Perfil de la frecuencia cardíaca</translation>
    </message>
    <message>
        <source>Cholesterol History</source>
        <translation>Historial del colesterol</translation>
    </message>
    <message>
        <source>Blood Glucose History</source>
        <translation>Historial de la glucosa en sangre</translation>
    </message>
    <message>
        <source>Fitness History</source>
        <translation>Historial de la forma física</translation>
    </message>
    <message>
        <source>Weight &amp;&amp; Body Fat
Progress</source>
        <translation>Progreso del peso
y la grasa corporal</translation>
    </message>
    <message>
        <source>Body Measures
Progress</source>
        <translation>Progreso de las
medidas corporales</translation>
    </message>
    <message>
        <source>Cardio
Progress</source>
        <translation>Progreso
cardio</translation>
    </message>
    <message>
        <source>Cholesterol
Progress</source>
        <translation>Progreso del
colesterol</translation>
    </message>
    <message>
        <source>Blood Glucose
Progress</source>
        <translation>Progreso de la
glucosa en sangre</translation>
    </message>
    <message>
        <source>Fitness
Progress</source>
        <translation>Progreso de la
forma física</translation>
    </message>
    <message>
        <source>Body State Progress</source>
        <translation>Progreso del estado corporal</translation>
    </message>
    <message>
        <source>Export Body State Progress</source>
        <translation>Exportar el progreso del estado corporal</translation>
    </message>
    <message>
        <source>Close Body
State Progress</source>
        <translation>Cerrar el progreso
del estado corporal</translation>
    </message>
    <message>
        <source>Body State Progress Print Preview</source>
        <translation>Vista previa del progreso del estado corporal</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Fecha final</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Weight Progress Summary</source>
        <translation>Resumen del progreso del peso</translation>
    </message>
    <message>
        <source>Body Fat Progress Summary</source>
        <translation>Resumen del progreso de la grasa corporal</translation>
    </message>
    <message>
        <source>Detailed Exercise History</source>
        <translation>Ejercicio detallado</translation>
    </message>
    <message>
        <source>Exercises Recorded on</source>
        <translation>Ejercicios registrados el</translation>
    </message>
    <message>
        <source>Exercise Parameters</source>
        <translation>Parámetros del ejercicio</translation>
    </message>
    <message>
        <source>Exercise Type</source>
        <translation>Tipo de ejercicio</translation>
    </message>
    <message>
        <source>Muscle Group</source>
        <translation>Grupo muscular</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Frecuencia cardíaca</translation>
    </message>
    <message>
        <source>Fatigue Level</source>
        <translation>Nivel de fatiga</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Reps</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>Equipment Weight</source>
        <translation>Peso del equipo</translation>
    </message>
    <message>
        <source>Total Workload</source>
        <translation>Carga total de trabajo</translation>
    </message>
    <message>
        <source>Close
Detailed List</source>
        <translation>Cerrar la
lista detallada</translation>
    </message>
    <message>
        <source>Delete Exercise History by Date</source>
        <translation>Eliminar por fecha</translation>
    </message>
    <message>
        <source>Delete Exercise History by Date Prior</source>
        <translation>Eliminar antes de una fecha</translation>
    </message>
    <message>
        <source>Delete All Exercise History</source>
        <translation>Eliminar todo el historial</translation>
    </message>
    <message>
        <source>Exercise History Period Print Preview</source>
        <translation>Vista previa del periodo</translation>
    </message>
    <message>
        <source>Exercise History Day Print Preview</source>
        <translation>Vista previa del día</translation>
    </message>
    <message>
        <source>My History</source>
        <translation>Mi historial</translation>
    </message>
    <message>
        <source>Analyze your recorded history over a period you choose</source>
        <translation>Analice su historial registrado durante el periodo que elija</translation>
    </message>
    <message>
        <source>View and Analyze
Intake History</source>
        <translation>Ver y analizar el
historial de ingesta</translation>
    </message>
    <message>
        <source>View and Analyze
Body State History</source>
        <translation>Ver y analizar el historial
del estado corporal</translation>
    </message>
    <message>
        <source>View and Analyze
Exercise History</source>
        <translation>Ver y analizar el
historial de ejercicio</translation>
    </message>
    <message>
        <source>Calculate Daily
Energy Threshold</source>
        <translation>Calcular el umbral
energético diario</translation>
    </message>
    <message>
        <source>Import Intake History...</source>
        <translation>Importar historial de ingesta...</translation>
    </message>
    <message>
        <source>Import Body State History...</source>
        <translation>Importar historial del estado corporal...</translation>
    </message>
    <message>
        <source>Close
My History</source>
        <translation>Cerrar
Mi historial</translation>
    </message>
    <message>
        <source>Detailed Intake History</source>
        <translation>Historial detallado de ingesta</translation>
    </message>
    <message>
        <source>Consolidated Daily Intake</source>
        <translation>Ingesta diaria consolidada</translation>
    </message>
    <message>
        <source>Average Daily Intake</source>
        <translation>Ingesta diaria media</translation>
    </message>
    <message>
        <source>Body State Detailed History</source>
        <translation>Estado corporal detallado</translation>
    </message>
    <message>
        <source>Calculate Daily Energy Threshold</source>
        <translation>Calcular el umbral energético diario</translation>
    </message>
    <message>
        <source>Exports (*.csv *.txt *.tsv *.TXT *.CSV);;All files (*)</source>
        <translation>Exportaciones (*.csv *.txt *.tsv *.TXT *.CSV);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Import Intake History</source>
        <translation>Importar historial de ingesta</translation>
    </message>
    <message>
        <source>Import Body State History</source>
        <translation>Importar historial del estado corporal</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 elemento</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementos</translation>
    </message>
    <message>
        <source>Remove the %1 imported from %2 on %3?

Do you wish to continue?</source>
        <translation>¿Quitar los %1 importados de %2 el %3?

¿Desea continuar?</translation>
    </message>
    <message>
        <source>%1 imported item removed from your history.</source>
        <translation>%1 elemento importado quitado de su historial.</translation>
    </message>
    <message>
        <source>%1 imported items removed from your history.</source>
        <translation>%1 elementos importados quitados de su historial.</translation>
    </message>
    <message>
        <source>Could not remove the import from your user file.
The file is as it was.</source>
        <translation>No se pudo quitar la importación de su archivo de usuario.
El archivo queda como estaba.</translation>
    </message>
    <message>
        <source>FROM:</source>
        <translation>DESDE:</translation>
    </message>
    <message>
        <source>TO:</source>
        <translation>HASTA:</translation>
    </message>
    <message>
        <source>Total Calendar Days:</source>
        <translation>Días naturales:</translation>
    </message>
    <message>
        <source>Data Days Intake:</source>
        <translation>Días con ingesta:</translation>
    </message>
    <message>
        <source>Data Days Body State:</source>
        <translation>Días con estado:</translation>
    </message>
    <message>
        <source>Total Data Days:</source>
        <translation>Días con datos:</translation>
    </message>
    <message>
        <source>Fatty Acids:</source>
        <translation>Ácidos grasos:</translation>
    </message>
    <message>
        <source>Vitamins:</source>
        <translation>Vitaminas:</translation>
    </message>
    <message>
        <source>Minerals:</source>
        <translation>Minerales:</translation>
    </message>
    <message>
        <source>Skip rows already in the history for their day (same description and energy)</source>
        <translation>Omitir las filas que ya están en el historial de su día (misma descripción y energía)</translation>
    </message>
    <message>
        <source>Skip rows already in the history for their day (same weight)</source>
        <translation>Omitir las filas que ya están en el historial de su día (mismo peso)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The intake and body state history of your user file cannot be read.</source>
        <translation>No se puede leer el historial de ingesta y del estado corporal de su archivo de usuario.</translation>
    </message>
    <message>
        <source>Could not write the imported history into your user file.
Nothing was imported; the file is as it was.</source>
        <translation>No se pudo escribir el historial importado en su archivo de usuario.
No se importó nada; el archivo queda como estaba.</translation>
    </message>
    <message>
        <source>The import was cancelled: nothing was imported.</source>
        <translation>Se canceló la importación: no se importó nada.</translation>
    </message>
    <message>
        <source>%1 intake item imported from %2.</source>
        <translation>%1 alimento de ingesta importado de %2.</translation>
    </message>
    <message>
        <source>%1 intake items imported from %2.</source>
        <translation>%1 alimentos de ingesta importados de %2.</translation>
    </message>
    <message>
        <source>%1 body state record imported from %2.</source>
        <translation>%1 registro del estado corporal importado de %2.</translation>
    </message>
    <message>
        <source>%1 body state records imported from %2.</source>
        <translation>%1 registros del estado corporal importados de %2.</translation>
    </message>
    <message>
        <source>Daily Energy Requirement</source>
        <translation>Necesidad energética diaria</translation>
    </message>
    <message>
        <source>Daily Energy Intake Target</source>
        <translation>Objetivo de ingesta energética</translation>
    </message>
    <message>
        <source>Daily Energy Status</source>
        <translation>Estado energético diario</translation>
    </message>
    <message>
        <source>Copy to Date</source>
        <translation>Copiar a la fecha</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>The selected food item</source>
        <translation>El alimento seleccionado</translation>
    </message>
    <message>
        <source>The %1 selected food items</source>
        <translation>Los %1 alimentos seleccionados</translation>
    </message>
    <message>
        <source>All %1 food items of %2</source>
        <translation>Los %1 alimentos del %2</translation>
    </message>
    <message>
        <source>To date:</source>
        <translation>A la fecha:</translation>
    </message>
    <message>
        <source>Food Items Consumed on</source>
        <translation>Alimentos consumidos el</translation>
    </message>
    <message>
        <source>Export Intake History</source>
        <translation>Exportar el historial</translation>
    </message>
    <message>
        <source>Close
Intake List</source>
        <translation>Cerrar
lista</translation>
    </message>
    <message>
        <source>Delete Selected Food Item</source>
        <translation>Eliminar el alimento</translation>
    </message>
    <message>
        <source>Delete All Intake History</source>
        <translation>Eliminar todo el historial</translation>
    </message>
    <message>
        <source>Detailed Intake History Print Preview</source>
        <translation>Vista previa del historial detallado de ingesta</translation>
    </message>
    <message>
        <source>Food Item Print Preview</source>
        <translation>Vista previa del alimento</translation>
    </message>
    <message>
        <source>Food Items Consumed on %1</source>
        <translation>Alimentos consumidos el %1</translation>
    </message>
    <message>
        <source>Consolidated Daily Intake History</source>
        <translation>Ingesta diaria consolidada</translation>
    </message>
    <message>
        <source>Intake
Overview</source>
        <translation>Resumen de
ingesta</translation>
    </message>
    <message>
        <source>Energy
Intake</source>
        <translation>Ingesta
energética</translation>
    </message>
    <message>
        <source>Macro-Nutrient
Intake</source>
        <translation>Ingesta de
macronutrientes</translation>
    </message>
    <message>
        <source>Glycemic
Load</source>
        <translation>Carga
glucémica</translation>
    </message>
    <message>
        <source>Daily Intake History Overview</source>
        <translation>Resumen del historial de ingesta diaria</translation>
    </message>
    <message>
        <source>Export Consolidated Daily Intake History</source>
        <translation>Exportar el historial de ingesta diaria consolidada</translation>
    </message>
    <message>
        <source>Close Daily
Intake</source>
        <translation>Cerrar la
ingesta diaria</translation>
    </message>
    <message>
        <source>Daily Intake Print Preview</source>
        <translation>Vista previa de la ingesta diaria</translation>
    </message>
    <message>
        <source>Recorded Daily Energy Intake</source>
        <translation>Ingesta energética registrada</translation>
    </message>
    <message>
        <source>Net Carbohydrate</source>
        <translation>Carbohidratos netos</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Proteínas</translation>
    </message>
    <message>
        <source>Total Fat</source>
        <translation>Grasa total</translation>
    </message>
    <message>
        <source>Daily Macro-Nutrient Energy Ratio</source>
        <translation>Proporción energética diaria de macronutrientes</translation>
    </message>
    <message>
        <source>Target Macro-Nutrient Energy Ratio</source>
        <translation>Proporción energética objetivo de macronutrientes</translation>
    </message>
    <message>
        <source>Daily Macro-Nutrient Ratio Status</source>
        <translation>Estado de la proporción diaria de macronutrientes</translation>
    </message>
    <message>
        <source>Daily Glycemic Load</source>
        <translation>Carga glucémica diaria</translation>
    </message>
    <message>
        <source>Average Daily Intake History</source>
        <translation>Ingesta diaria media</translation>
    </message>
    <message>
        <source>Average Daily
Energy Intake</source>
        <translation>Ingesta energética
diaria media</translation>
    </message>
    <message>
        <source>Average Daily
Nutrient Intake</source>
        <translation>Ingesta diaria media
de nutrientes</translation>
    </message>
    <message>
        <source>Average Daily Energy Intake</source>
        <translation>Ingesta energética diaria media</translation>
    </message>
    <message>
        <source>Average Macro-Nutrient Ratio Status</source>
        <translation>Estado de la proporción media de macronutrientes</translation>
    </message>
    <message>
        <source>Average Daily Macro-Nutrient Energy Ratio</source>
        <translation>Proporción energética diaria media de macronutrientes</translation>
    </message>
    <message>
        <source>Export Average Daily Intake History</source>
        <translation>Exportar el historial de la ingesta diaria media</translation>
    </message>
    <message>
        <source>Close Average
Intake</source>
        <translation>Cerrar la
ingesta media</translation>
    </message>
    <message>
        <source>Average Daily Intake Print Preview</source>
        <translation>Vista previa de la ingesta diaria media</translation>
    </message>
    <message>
        <source>Average Daily Energy Intake History</source>
        <translation>Historial de la ingesta energética diaria media</translation>
    </message>
    <message>
        <source>Average Daily Nutrient Intake History</source>
        <translation>Historial de la ingesta diaria media de nutrientes</translation>
    </message>
    <message>
        <source>Daily Energy Threshold  (Daily Metabolic Rate)</source>
        <translation>Umbral energético diario  (tasa metabólica diaria)</translation>
    </message>
    <message>
        <source>Average Daily Energy and Nutrient Intake</source>
        <translation>Ingesta diaria media de energía y nutrientes</translation>
    </message>
    <message>
        <source>Body State Change</source>
        <translation>Cambio del estado corporal</translation>
    </message>
    <message>
        <source>Body Weight Change</source>
        <translation>Cambio de peso</translation>
    </message>
    <message>
        <source>Body Fat Change</source>
        <translation>Cambio de grasa corporal</translation>
    </message>
    <message>
        <source>Average Daily Energy Threshold:</source>
        <translation>Umbral diario medio:</translation>
    </message>
    <message>
        <source>Close
Calculation</source>
        <translation>Cerrar
cálculo</translation>
    </message>
    <message>
        <source>Daily Energy Threshold Print Preview</source>
        <translation>Vista previa del umbral energético diario</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation>Seleccionar periodo</translation>
    </message>
    <message>
        <source>Copy a Previous Day</source>
        <translation>Copiar un día anterior</translation>
    </message>
    <message>
        <source>Pick a day: its food items are recorded again for %1.</source>
        <translation>Elija un día: sus alimentos se registran de nuevo para el %1.</translation>
    </message>
    <message>
        <source>Search all foods</source>
        <translation>Buscar en todos los alimentos</translation>
    </message>
    <message>
        <source>Searches every food of the database and your customized food list; Enter opens the first one found</source>
        <translation>Busca en todos los alimentos de la base de datos y de su lista personalizada; Intro abre el primero encontrado</translation>
    </message>
    <message>
        <source>Foods Found</source>
        <translation>Alimentos encontrados</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Go To Picked
Main Group</source>
        <translation>Ir al grupo
principal elegido</translation>
    </message>
    <message>
        <source>Go Back To
Main Groups</source>
        <translation>Volver a los
grupos principales</translation>
    </message>
    <message>
        <source>Close Food
Database</source>
        <translation>Cerrar la base
de alimentos</translation>
    </message>
    <message>
        <source>Specify Quantity:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Portion Units</source>
        <translation>Porciones</translation>
    </message>
    <message>
        <source>per 100g</source>
        <translation>100 g</translation>
    </message>
    <message>
        <source>Food List Print Preview</source>
        <translation>Vista previa de la lista de alimentos</translation>
    </message>
    <message>
        <source>Click on each food item you want to delete; a second click takes it out of the selection again. Shift with the arrow keys selects a run of items.

Then press &quot;Delete Selected Food Items&quot;. Deleted items cannot be restored; recipes, meal plans and intake history keep their own copies.</source>
        <translation>Haga clic en cada alimento que desee eliminar; un segundo clic lo quita de nuevo de la selección. Mayús con las flechas selecciona una serie de elementos.

Luego pulse &quot;Eliminar los alimentos seleccionados&quot;. Los elementos eliminados no se pueden recuperar; las recetas, los planes de comidas y el historial de ingesta conservan sus propias copias.</translation>
    </message>
    <message>
        <source>Delete Selected
Food Items</source>
        <translation>Eliminar los alimentos
seleccionados</translation>
    </message>
    <message>
        <source>Found in all foods:</source>
        <translation>Encontrado en todos los alimentos:</translation>
    </message>
    <message>
        <source>Could not open intake history file. </source>
        <translation>No se pudo abrir el archivo del historial de ingesta. </translation>
    </message>
    <message>
        <source>No intake is recorded before %1.

There is no day to copy.</source>
        <translation>No hay ingesta registrada antes del %1.

No hay ningún día que copiar.</translation>
    </message>
    <message>
        <source>Pick a food main group, then press Enter, double-click it or use the button below to see its sub groups.</source>
        <translation>Elija un grupo principal de alimentos y pulse Intro, haga doble clic o use el botón de abajo para ver sus subgrupos.</translation>
    </message>
    <message>
        <source>Your customized food list holds the food items you copied, captured or saved from recipes. Press Enter or double-click to open it.</source>
        <translation>Su lista personalizada de alimentos contiene los alimentos que copió, capturó o guardó desde recetas. Pulse Intro o haga doble clic para abrirla.</translation>
    </message>
    <message>
        <source>Pick a sub group to list its food items; &quot;%1&quot; lists every item of the main group. Escape goes back.</source>
        <translation>Elija un subgrupo para ver sus alimentos; &quot;%1&quot; muestra todos los alimentos del grupo principal. Escape vuelve atrás.</translation>
    </message>
    <message>
        <source>Descriptive Name:</source>
        <translation>Nombre descriptivo:</translation>
    </message>
    <message>
        <source>Glycemic Index</source>
        <translation>Índice glucémico</translation>
    </message>
    <message>
        <source>Energy and Macro-Nutrients:</source>
        <translation>Energía y macronutrientes:</translation>
    </message>
    <message>
        <source>Enter Portion Unit (e.g. Cup, Slice, etc):</source>
        <translation>Unidad de porción (p. ej. taza):</translation>
    </message>
    <message>
        <source>Enter the Weight per Portion Unit:</source>
        <translation>Peso por unidad de porción:</translation>
    </message>
    <message>
        <source>Accept &amp;&amp; Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open Recipe</source>
        <translation>Abrir receta</translation>
    </message>
    <message>
        <source>Select Recipe to Open:</source>
        <translation>Seleccione la receta que desea abrir:</translation>
    </message>
    <message>
        <source>Close Recipe
Open</source>
        <translation>Cerrar
apertura</translation>
    </message>
    <message>
        <source>Open
Existing Recipe</source>
        <translation>Abrir una
receta existente</translation>
    </message>
    <message>
        <source>Create New Recipe</source>
        <translation>Crear receta nueva</translation>
    </message>
    <message>
        <source>Type a Descriptive Name for the New Recipe:</source>
        <translation>Escriba un nombre descriptivo para la receta nueva:</translation>
    </message>
    <message>
        <source>Close Recipe
Create</source>
        <translation>Cerrar
creación</translation>
    </message>
    <message>
        <source>Create
New Recipe</source>
        <translation>Crear
receta nueva</translation>
    </message>
    <message>
        <source>Copy Recipe</source>
        <translation>Copiar receta</translation>
    </message>
    <message>
        <source>Select Recipe to Copy:</source>
        <translation>Seleccione la receta que desea copiar:</translation>
    </message>
    <message>
        <source>Type a New Descriptive Name to Copy the Recipe to:</source>
        <translation>Escriba un nombre descriptivo nuevo para la copia de la receta:</translation>
    </message>
    <message>
        <source>Close Recipe
Copy</source>
        <translation>Cerrar
copia</translation>
    </message>
    <message>
        <source>Create a Copy of a Recipe</source>
        <translation>Crear una copia de una receta</translation>
    </message>
    <message>
        <source>Rename Recipe</source>
        <translation>Renombrar receta</translation>
    </message>
    <message>
        <source>Select Recipe to Rename:</source>
        <translation>Seleccione la receta que desea renombrar:</translation>
    </message>
    <message>
        <source>Type a New Descriptive Name for the Recipe:</source>
        <translation>Escriba un nombre descriptivo nuevo para la receta:</translation>
    </message>
    <message>
        <source>Close Recipe
Rename</source>
        <translation>Cerrar
renombrar</translation>
    </message>
    <message>
        <source>Rename an Existing Recipe</source>
        <translation>Cambiar el nombre de una receta</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Eliminar receta</translation>
    </message>
    <message>
        <source>Select Recipe to Delete:</source>
        <translation>Seleccione la receta que desea eliminar:</translation>
    </message>
    <message>
        <source>Close Recipe
Delete</source>
        <translation>Cerrar
eliminar</translation>
    </message>
    <message>
        <source>Delete an Existing Recipe</source>
        <translation>Eliminar una receta existente</translation>
    </message>
    <message>
        <source>Open Daily Meal Plan</source>
        <translation>Abrir plan diario de comidas</translation>
    </message>
    <message>
        <source>Select Daily Meal Plan to Open:</source>
        <translation>Seleccione el plan diario de comidas que desea abrir:</translation>
    </message>
    <message>
        <source>Close Meal
Plan Open</source>
        <translation>Cerrar
apertura</translation>
    </message>
    <message>
        <source>Open Existing
Daily Meal Plan</source>
        <translation>Abrir un plan diario
de comidas existente</translation>
    </message>
    <message>
        <source>Create New Daily Meal Plan</source>
        <translation>Crear plan diario de comidas nuevo</translation>
    </message>
    <message>
        <source>Type a Descriptive Name for the New Daily Meal Plan:</source>
        <translation>Escriba un nombre descriptivo para el nuevo plan diario de comidas:</translation>
    </message>
    <message>
        <source>Close Meal
Plan Create</source>
        <translation>Cerrar
creación</translation>
    </message>
    <message>
        <source>Create New
Daily Meal Plan</source>
        <translation>Crear un plan diario
de comidas nuevo</translation>
    </message>
    <message>
        <source>Copy Complete Daily Meal Plan</source>
        <translation>Copiar el plan diario de comidas completo</translation>
    </message>
    <message>
        <source>Select Daily Meal Plan to Copy:</source>
        <translation>Seleccione el plan diario de comidas que desea copiar:</translation>
    </message>
    <message>
        <source>Type a New Descriptive Name to Copy the Daily Meal Plan to:</source>
        <translation>Escriba un nombre descriptivo nuevo para la copia del plan diario de comidas:</translation>
    </message>
    <message>
        <source>Close Meal
Plan Copy</source>
        <translation>Cerrar
copia</translation>
    </message>
    <message>
        <source>Create a Copy of a Daily Meal Plan</source>
        <translation>Crear una copia de un plan diario de comidas</translation>
    </message>
    <message>
        <source>Rename Daily Meal Plan</source>
        <translation>Renombrar plan diario de comidas</translation>
    </message>
    <message>
        <source>Select Daily Meal Plan to Rename:</source>
        <translation>Seleccione el plan diario de comidas que desea renombrar:</translation>
    </message>
    <message>
        <source>Type a New Descriptive Name for the Daily Meal Plan:</source>
        <translation>Escriba un nombre descriptivo nuevo para el plan diario de comidas:</translation>
    </message>
    <message>
        <source>Close Meal
Plan Rename</source>
        <translation>Cerrar
renombrar</translation>
    </message>
    <message>
        <source>Rename an Existing Daily Meal Plan</source>
        <translation>Cambiar el nombre de un plan diario de comidas</translation>
    </message>
    <message>
        <source>Delete Daily Meal Plan</source>
        <translation>Eliminar plan diario de comidas</translation>
    </message>
    <message>
        <source>Select Daily Meal Plan to Delete:</source>
        <translation>Seleccione el plan diario de comidas que desea eliminar:</translation>
    </message>
    <message>
        <source>Close Meal
Plan Delete</source>
        <translation>Cerrar
eliminar</translation>
    </message>
    <message>
        <source>Delete an Existing Daily Meal Plan</source>
        <translation>Eliminar un plan diario de comidas existente</translation>
    </message>
    <message>
        <source>Copy a Meal between or within Daily Meal Plans</source>
        <translation>Copiar una comida entre planes diarios</translation>
    </message>
    <message>
        <source>Import Recipes into your User File</source>
        <translation>Importar recetas a su archivo de usuario</translation>
    </message>
    <message>
        <source>Import Daily Meal Plans into your User File</source>
        <translation>Importar planes diarios de comidas a su archivo de usuario</translation>
    </message>
    <message>
        <source>Create Recipe Exchange File</source>
        <translation>Crear un archivo de intercambio de recetas</translation>
    </message>
    <message>
        <source>Create Daily Meal Plan Exchange File</source>
        <translation>Crear un archivo de intercambio de planes diarios de comidas</translation>
    </message>
    <message>
        <source>Close
Recipes</source>
        <translation>Cerrar
recetas</translation>
    </message>
    <message>
        <source>Close Daily
Meal Plans</source>
        <translation>Cerrar planes
diarios de comidas</translation>
    </message>
    <message>
        <source>Choose your Copy Option:</source>
        <translation>Elija la opción de copia:</translation>
    </message>
    <message>
        <source>Copy Complete
Daily Meal Plan</source>
        <translation>Copiar el plan diario
de comidas completo</translation>
    </message>
    <message>
        <source>Copy Meal in
Daily Meal Plan</source>
        <translation>Copiar una comida del
plan diario de comidas</translation>
    </message>
    <message>
        <source>Select Daily Meal Plan:</source>
        <translation>Seleccione el plan diario de comidas:</translation>
    </message>
    <message>
        <source>Select Meal:</source>
        <translation>Seleccione la comida:</translation>
    </message>
    <message>
        <source>Close
Meal Copy</source>
        <translation>Cerrar
copia de comida</translation>
    </message>
    <message>
        <source>Selected Quantity:</source>
        <translation>Cantidad seleccionada:</translation>
    </message>
    <message>
        <source>Specify New Quantity:  Enter</source>
        <translation>Indique la cantidad nueva:  Introducir</translation>
    </message>
    <message>
        <source>Close
Quantity</source>
        <translation>Cerrar
cantidad</translation>
    </message>
    <message>
        <source>View %1 Instructions</source>
        <translation>Ver instrucciones: %1</translation>
    </message>
    <message>
        <source>Change Quantity</source>
        <translation>Cambiar la cantidad</translation>
    </message>
    <message>
        <source>Go To Food Database to Add Ingredients</source>
        <translation>Ir a la base de alimentos para añadir ingredientes</translation>
    </message>
    <message>
        <source>%1 Instructions:</source>
        <translation>Instrucciones (%1):</translation>
    </message>
    <message>
        <source>You are about to close the current %1 
%2.
All changes are already saved.

Are you sure you want to cancel %3 Mode?</source>
        <translation>Está a punto de cerrar %1 
%2.
Todos los cambios ya están guardados.

¿Seguro que desea salir del modo %3?</translation>
    </message>
    <message>
        <source>Hide %1 Instructions</source>
        <translation>Ocultar instrucciones: %1</translation>
    </message>
    <message>
        <source>Edition: %1
Version: %2</source>
        <translation>Edición: %1
Versión: %2</translation>
    </message>
    <message>
        <source>Capture New Food Item</source>
        <translation>Capturar alimento nuevo</translation>
    </message>
    <message>
        <source>Modify Food Item</source>
        <translation>Modificar alimento</translation>
    </message>
    <message>
        <source>Delete Food Items</source>
        <translation>Eliminar alimentos</translation>
    </message>
    <message>
        <source>Select Date...</source>
        <translation>Seleccionar fecha...</translation>
    </message>
    <message>
        <source>Go To Recipe Details</source>
        <translation>Ir a los detalles de la receta</translation>
    </message>
    <message>
        <source>Go To Daily Meal Plan Details</source>
        <translation>Ir a los detalles del plan diario de comidas</translation>
    </message>
    <message>
        <source>Meal Plan</source>
        <translation>plan de comidas</translation>
    </message>
    <message>
        <source>daily meal plan</source>
        <translation>el plan diario de comidas actual</translation>
    </message>
    <message>
        <source>Close Meal
Plan Mode</source>
        <translation>Cerrar modo
plan</translation>
    </message>
    <message>
        <source>Delete Meal Item</source>
        <translation>Eliminar elemento</translation>
    </message>
    <message>
        <source>Delete All Meal Items</source>
        <translation>Eliminar todos</translation>
    </message>
    <message>
        <source>Change Meal Item Quantity</source>
        <translation>Cambiar la cantidad del elemento de la comida</translation>
    </message>
    <message>
        <source>Selected Food Item</source>
        <translation>Alimento seleccionado</translation>
    </message>
    <message>
        <source>Do not assign a date</source>
        <translation>No asignar una fecha</translation>
    </message>
    <message>
        <source>Select Meal Plan Date:</source>
        <translation>Fecha del plan:</translation>
    </message>
    <message>
        <source>Calculate Meal Totals</source>
        <translation>Totales de la comida</translation>
    </message>
    <message>
        <source>Calculate Daily Meal Plan Totals</source>
        <translation>Totales del plan diario</translation>
    </message>
    <message>
        <source>Meal Item Print Preview</source>
        <translation>Vista previa del elemento</translation>
    </message>
    <message>
        <source>Meal Print Preview</source>
        <translation>Vista previa de la comida</translation>
    </message>
    <message>
        <source>Meal Plan Full Print Preview</source>
        <translation>Vista previa completa del plan</translation>
    </message>
    <message>
        <source>Meal Plan Short Print Preview</source>
        <translation>Vista previa resumida del plan</translation>
    </message>
    <message>
        <source>Close Meal
Plan Totals</source>
        <translation>Cerrar los totales
del plan de comidas</translation>
    </message>
    <message>
        <source>Total Meal Plan</source>
        <translation>Total del plan de comidas</translation>
    </message>
    <message>
        <source>Close
Meal Totals</source>
        <translation>Cerrar los totales
de la comida</translation>
    </message>
    <message>
        <source>Total Meal</source>
        <translation>Total de la comida</translation>
    </message>
    <message>
        <source>My Food
Database</source>
        <translation>Mi base de
alimentos</translation>
    </message>
    <message>
        <source>My Recipes</source>
        <translation>Mis recetas</translation>
    </message>
    <message>
        <source>My Daily
Meal Plans</source>
        <translation>Mis planes diarios
de comidas</translation>
    </message>
    <message>
        <source>Display RDAs for Nutrients</source>
        <translation>Mostrar las CDR de los nutrientes</translation>
    </message>
    <message>
        <source>Import Food Items into your Customized Food List</source>
        <translation>Importar alimentos a su lista personalizada de alimentos</translation>
    </message>
    <message>
        <source>Create a Customized Food List Exchange File</source>
        <translation>Crear un archivo de intercambio de la lista personalizada de alimentos</translation>
    </message>
    <message>
        <source>Export Food Items to Other Applications</source>
        <translation>Exportar alimentos a otras aplicaciones</translation>
    </message>
    <message>
        <source>Close
My Nutrition</source>
        <translation>Cerrar
Mi nutrición</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>receta</translation>
    </message>
    <message>
        <source>recipe</source>
        <translation>la receta actual</translation>
    </message>
    <message>
        <source>Close Recipe
Mode</source>
        <translation>Cerrar el modo
receta</translation>
    </message>
    <message>
        <source>Delete Ingredient</source>
        <translation>Eliminar ingrediente</translation>
    </message>
    <message>
        <source>Delete All Ingredients</source>
        <translation>Eliminar todos</translation>
    </message>
    <message>
        <source>Change Recipe Ingredient Quantity</source>
        <translation>Cambiar la cantidad del ingrediente de la receta</translation>
    </message>
    <message>
        <source>Selected Ingredient</source>
        <translation>Ingrediente seleccionado</translation>
    </message>
    <message>
        <source>Select Recipe:</source>
        <translation>Seleccione la receta:</translation>
    </message>
    <message>
        <source>Calculate Recipe Totals</source>
        <translation>Totales de la receta</translation>
    </message>
    <message>
        <source>Create a Composite Food Item</source>
        <translation>Crear un alimento compuesto</translation>
    </message>
    <message>
        <source>Ingredient Print Preview</source>
        <translation>Vista previa del ingrediente</translation>
    </message>
    <message>
        <source>Recipe Print Preview</source>
        <translation>Vista previa de la receta</translation>
    </message>
    <message>
        <source>Close
Totals</source>
        <translation>Cerrar
totales</translation>
    </message>
    <message>
        <source>Enter a Descriptive Name for the Composite Food Item:</source>
        <translation>Introduzca un nombre descriptivo para el alimento compuesto:</translation>
    </message>
    <message>
        <source>(max 120 characters)</source>
        <translation>(120 caracteres como máximo)</translation>
    </message>
    <message>
        <source>Enter Portion Unit:</source>
        <translation>Introduzca la unidad de porción:</translation>
    </message>
    <message>
        <source>(max 30 characters)</source>
        <translation>(30 caracteres como máximo)</translation>
    </message>
    <message>
        <source>in grams</source>
        <translation>en gramos</translation>
    </message>
    <message>
        <source>or Ounces</source>
        <translation>u onzas</translation>
    </message>
    <message>
        <source>Close
Composite</source>
        <translation>Cerrar
compuesto</translation>
    </message>
    <message>
        <source>Values For:</source>
        <translation>Valores para:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Edad:</translation>
    </message>
    <message>
        <source>RDA Print Preview</source>
        <translation>Vista previa CDR</translation>
    </message>
    <message>
        <source>Could not save the report as
%1

%2</source>
        <translation>No se pudo guardar el informe como
%1

%2</translation>
    </message>
    <message>
        <source>Zoom
Page Width</source>
        <translation>Zoom
ancho de página</translation>
    </message>
    <message>
        <source>Zoom
Full Page</source>
        <translation>Zoom
página completa</translation>
    </message>
    <message>
        <source>Print this Preview</source>
        <translation>Imprimir esta vista previa</translation>
    </message>
    <message>
        <source>Save as
PDF</source>
        <translation>Guardar
como PDF</translation>
    </message>
    <message>
        <source>Page %1 of %2 pages</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Could not print the report.

%1</source>
        <translation>No se pudo imprimir el informe.

%1</translation>
    </message>
    <message>
        <source>Record Body State History</source>
        <translation>Registrar el historial del estado corporal</translation>
    </message>
    <message>
        <source>Choose the date of the record, then enter the values measured on that day in the units shown. &quot;Accept &amp; Save&quot; keeps the record for that date (an earlier record of the same date is replaced) and makes the values your current profile values.</source>
        <translation>Elija la fecha del registro y luego introduzca los valores medidos ese día en las unidades indicadas. &quot;Aceptar y guardar&quot; conserva el registro de esa fecha (un registro anterior de la misma fecha se sustituye) y convierte los valores en los valores actuales de su perfil.</translation>
    </message>
    <message>
        <source>Select User:</source>
        <translation>Seleccione el usuario:</translation>
    </message>
    <message>
        <source>How to log in an existing user</source>
        <translation>Cómo iniciar la sesión de un usuario existente</translation>
    </message>
    <message>
        <source>How to delete a user file</source>
        <translation>Cómo eliminar un archivo de usuario</translation>
    </message>
    <message>
        <source>Choose your name in the list and click &quot;Log In Selected User&quot;. The list shows the user files found in the user file location shown above it.</source>
        <translation>Elija su nombre en la lista y haga clic en &quot;Iniciar sesión del usuario seleccionado&quot;. La lista muestra los archivos de usuario encontrados en la ubicación de archivos de usuario indicada encima.</translation>
    </message>
    <message>
        <source>Choose the user to delete and click &quot;Delete Selected User&quot;. Everything kept for this user is erased with the file: there is no undo.</source>
        <translation>Elija el usuario que desea eliminar y haga clic en &quot;Eliminar el usuario seleccionado&quot;. Todo lo guardado para este usuario se borra con el archivo: no se puede deshacer.</translation>
    </message>
    <message>
        <source>Log In
Selected User</source>
        <translation>Iniciar sesión del
usuario seleccionado</translation>
    </message>
    <message>
        <source>Delete
Selected User</source>
        <translation>Eliminar el
usuario seleccionado</translation>
    </message>
    <message>
        <source>How to create a new user</source>
        <translation>Cómo crear un usuario nuevo</translation>
    </message>
    <message>
        <source>Type a name of at most 30 characters, best with letters, numbers and spaces only, and choose which groups of values you want to keep. You can change these display preferences later on the console.</source>
        <translation>Escriba un nombre de 30 caracteres como máximo, mejor solo con letras, números y espacios, y elija qué grupos de valores desea llevar. Puede cambiar estas preferencias de visualización más tarde en la consola.</translation>
    </message>
    <message>
        <source>Type New User Name:</source>
        <translation>Escriba el nombre del usuario nuevo:</translation>
    </message>
    <message>
        <source>Nutrient Display</source>
        <translation>Visualización de nutrientes</translation>
    </message>
    <message>
        <source>Display Macro- and Micro-nutrients</source>
        <translation>Mostrar macro- y micronutrientes</translation>
    </message>
    <message>
        <source>Display Macro-Nutrients Only</source>
        <translation>Mostrar solo macronutrientes</translation>
    </message>
    <message>
        <source>Display Body Measures</source>
        <translation>Mostrar las medidas corporales</translation>
    </message>
    <message>
        <source>Display Cardio (Blood Pressure and Heart Rate)</source>
        <translation>Mostrar cardio (presión arterial y frecuencia cardíaca)</translation>
    </message>
    <message>
        <source>Display Serum Cholesterol</source>
        <translation>Mostrar el colesterol sérico</translation>
    </message>
    <message>
        <source>Display Blood Glucose</source>
        <translation>Mostrar la glucosa en sangre</translation>
    </message>
    <message>
        <source>Display Fitness Indicators</source>
        <translation>Mostrar los indicadores de forma física</translation>
    </message>
    <message>
        <source>How to copy a user file</source>
        <translation>Cómo copiar un archivo de usuario</translation>
    </message>
    <message>
        <source>Choose the folder that holds the user file, then the user in the list, and type the name of the copy. The copy is always made in the user file location and never replaces an existing user.</source>
        <translation>Elija la carpeta que contiene el archivo de usuario, luego el usuario en la lista, y escriba el nombre de la copia. La copia se crea siempre en la ubicación de archivos de usuario y nunca sustituye a un usuario existente.</translation>
    </message>
    <message>
        <source>Copy From:</source>
        <translation>Copiar de:</translation>
    </message>
    <message>
        <source>Accept, Copy
User File</source>
        <translation>Aceptar y copiar el
archivo de usuario</translation>
    </message>
    <message>
        <source>How to change the default user file location</source>
        <translation>Cómo cambiar la ubicación predeterminada de los archivos de usuario</translation>
    </message>
    <message>
        <source>Choose a folder in the tree and click &quot;Accept User File Location&quot;: user files are then saved in and read from that folder. You can also create a new folder below the selected one, or delete the selected folder when it is empty.</source>
        <translation>Elija una carpeta en el árbol y haga clic en &quot;Aceptar la ubicación de archivos de usuario&quot;: los archivos de usuario se guardarán y leerán entonces en esa carpeta. También puede crear una carpeta nueva dentro de la seleccionada o eliminar la carpeta seleccionada cuando esté vacía.</translation>
    </message>
    <message>
        <source>Accept User
File Location</source>
        <translation>Aceptar la ubicación de
archivos de usuario</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Crear una carpeta nueva</translation>
    </message>
    <message>
        <source>Delete Selected Folder</source>
        <translation>Eliminar la carpeta seleccionada</translation>
    </message>
    <message>
        <source>How to create a new folder</source>
        <translation>Cómo crear una carpeta nueva</translation>
    </message>
    <message>
        <source>Type the name of the new folder, best with letters, numbers and spaces only. It is made below the folder shown; accept the new folder on the location page to make it the user file location.</source>
        <translation>Escriba el nombre de la carpeta nueva, mejor solo con letras, números y espacios. Se crea dentro de la carpeta indicada; acepte la carpeta nueva en la página de ubicación para convertirla en la ubicación de archivos de usuario.</translation>
    </message>
    <message>
        <source>Create the new folder in:</source>
        <translation>Crear la carpeta nueva en:</translation>
    </message>
    <message>
        <source>Type New Folder Name:</source>
        <translation>Escriba el nombre de la carpeta nueva:</translation>
    </message>
    <message>
        <source>Accept, Create
New Folder</source>
        <translation>Aceptar y crear
la carpeta nueva</translation>
    </message>
    <message>
        <source>Home Folder</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>Whole Computer</source>
        <translation>Todo el equipo</translation>
    </message>
    <message>
        <source>There is no user file here yet. To make your own, close this page and choose &quot;Create New User &amp; Log In&quot;; if your user files are kept in another folder, choose &quot;Change the Default User File Location&quot;.</source>
        <translation>Aquí todavía no hay ningún archivo de usuario. Para crear el suyo, cierre esta página y elija &quot;Crear un usuario nuevo e iniciar sesión&quot;; si sus archivos de usuario están en otra carpeta, elija &quot;Cambiar la ubicación predeterminada de los archivos de usuario&quot;.</translation>
    </message>
    <message>
        <source>Log In
Existing User</source>
        <translation>Iniciar sesión de un
usuario existente</translation>
    </message>
    <message>
        <source>Create New
User &amp;&amp; Log In</source>
        <translation>Crear un usuario nuevo
e iniciar sesión</translation>
    </message>
    <message>
        <source>Log In
Anonymously</source>
        <translation>Iniciar sesión
de forma anónima</translation>
    </message>
    <message>
        <source>Change the Default User File Location</source>
        <translation>Cambiar la ubicación predeterminada de los archivos de usuario</translation>
    </message>
    <message>
        <source>Delete an Existing User File</source>
        <translation>Eliminar un archivo de usuario existente</translation>
    </message>
    <message>
        <source>Make a Copy of an Existing User File</source>
        <translation>Hacer una copia de un archivo de usuario existente</translation>
    </message>
    <message>
        <source>Close Log In</source>
        <translation>Cerrar el inicio de sesión</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Chest</source>
        <translation>Pecho</translation>
    </message>
    <message>
        <source>Waist</source>
        <translation>Cintura</translation>
    </message>
    <message>
        <source>Hips</source>
        <translation>Caderas</translation>
    </message>
    <message>
        <source>Upper Arm</source>
        <translation>Brazo</translation>
    </message>
    <message>
        <source>Forearm</source>
        <translation>Antebrazo</translation>
    </message>
    <message>
        <source>Upper Leg</source>
        <translation>Muslo</translation>
    </message>
    <message>
        <source>Lower Leg</source>
        <translation>Pantorrilla</translation>
    </message>
    <message>
        <source>Neck</source>
        <translation>Cuello</translation>
    </message>
    <message>
        <source>Wrists</source>
        <translation>Muñecas</translation>
    </message>
    <message>
        <source>Ankles</source>
        <translation>Tobillos</translation>
    </message>
    <message>
        <source>Blood Pressure Systolic (higher)</source>
        <translation>Presión sistólica (alta)</translation>
    </message>
    <message>
        <source>Blood Pressure Diastolic (lower)</source>
        <translation>Presión diastólica (baja)</translation>
    </message>
    <message>
        <source>Serum Total Cholesterol</source>
        <translation>Colesterol total sérico</translation>
    </message>
    <message>
        <source>Serum HDL Cholesterol</source>
        <translation>Colesterol HDL sérico</translation>
    </message>
    <message>
        <source>Serum LDL Cholesterol</source>
        <translation>Colesterol LDL sérico</translation>
    </message>
    <message>
        <source>Serum Triglycerides</source>
        <translation>Triglicéridos séricos</translation>
    </message>
    <message>
        <source>Fasting Blood Glucose</source>
        <translation>Glucemia en ayunas</translation>
    </message>
    <message>
        <source>Post Meal Blood Glucose</source>
        <translation>Glucemia posprandial</translation>
    </message>
    <message>
        <source>Random Blood Glucose</source>
        <translation>Glucemia aleatoria</translation>
    </message>
    <message>
        <source>1 Rep Max Bench Press</source>
        <translation>Press de banca (1RM)</translation>
    </message>
    <message>
        <source>1 Rep Max Leg Press/Squat</source>
        <translation>Prensa/sentadilla (1RM)</translation>
    </message>
    <message>
        <source>Upper Body (Max Pushups)</source>
        <translation>Tren superior (máx. flexiones)</translation>
    </message>
    <message>
        <source>reps</source>
        <translation>rep.</translation>
    </message>
    <message>
        <source>Body Core (Max Situps/Crunches)</source>
        <translation>Core (máx. abdominales)</translation>
    </message>
    <message>
        <source>Lower Body (Max Squats)</source>
        <translation>Tren inferior (máx. sentadillas)</translation>
    </message>
    <message>
        <source>Hamstring &amp;&amp; Lower Back</source>
        <translation>Isquiotibiales y zona lumbar</translation>
    </message>
    <message>
        <source>Shoulder</source>
        <translation>Hombro</translation>
    </message>
    <message>
        <source>Trunk Rotation</source>
        <translation>Rotación del tronco</translation>
    </message>
    <message>
        <source>Groin</source>
        <translation>Ingle</translation>
    </message>
    <message>
        <source>Calf</source>
        <translation>Gemelo</translation>
    </message>
    <message>
        <source>Sprint Time</source>
        <translation>Tiempo de esprint</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Anaerobic Reps/Distance/Time</source>
        <translation>Anaeróbico: rep./dist./tiempo</translation>
    </message>
    <message>
        <source>units</source>
        <translation>unid.</translation>
    </message>
    <message>
        <source>Vertical Jump</source>
        <translation>Salto vertical</translation>
    </message>
    <message>
        <source>Standing Long Jump</source>
        <translation>Salto de longitud parado</translation>
    </message>
    <message>
        <source>Agility Time</source>
        <translation>Tiempo de agilidad</translation>
    </message>
    <message>
        <source>Aerobic Capacity</source>
        <translation>Cap. aeróbica</translation>
    </message>
    <message>
        <source>Muscle Strength</source>
        <translation>Fuerza muscular</translation>
    </message>
    <message>
        <source>Strength Endurance</source>
        <translation>Resistencia</translation>
    </message>
    <message>
        <source>Flexibility</source>
        <translation>Flexibilidad</translation>
    </message>
    <message>
        <source>Anaerobic Capacity</source>
        <translation>Cap. anaeróbica</translation>
    </message>
    <message>
        <source>Explosive Power</source>
        <translation>Potencia explosiva</translation>
    </message>
    <message>
        <source>Agility</source>
        <translation>Agilidad</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
    </message>
    <message>
        <source>Enter your values in either unit: the partner box follows when you leave a box. Enter moves on; the group buttons show the other parameters. Leave unused values at zero.</source>
        <translation>Introduzca sus valores en cualquiera de las dos unidades: la casilla pareja se actualiza al salir de una casilla. Intro avanza; los botones de grupo muestran los demás parámetros. Deje a cero los valores que no use.</translation>
    </message>
    <message>
        <source>Key Parameters</source>
        <translation>Parámetros principales</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Select General Physical Activity Level</source>
        <translation>Seleccione el nivel general de actividad física</translation>
    </message>
    <message>
        <source>Estimated Daily Energy Requirement:</source>
        <translation>Necesidad energética diaria estimada:</translation>
    </message>
    <message>
        <source>Calories (kCal)</source>
        <translation>Calorías (kcal)</translation>
    </message>
    <message>
        <source>Selected Macro-Nutrient Ratio:</source>
        <translation>Proporción de macronutrientes elegida:</translation>
    </message>
    <message>
        <source>% Net Carb</source>
        <translation>% carbohidratos netos</translation>
    </message>
    <message>
        <source>% Protein</source>
        <translation>% proteínas</translation>
    </message>
    <message>
        <source>% Fat</source>
        <translation>% grasas</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Cambiar...</translation>
    </message>
    <message>
        <source>Target Daily Energy Intake</source>
        <translation>Objetivo de ingesta energética diaria</translation>
    </message>
    <message>
        <source>Accept, Save
and Log In</source>
        <translation>Aceptar, guardar
e iniciar sesión</translation>
    </message>
    <message>
        <source>User Profile Print Preview</source>
        <translation>Vista previa del perfil de usuario</translation>
    </message>
    <message>
        <source>Accept, Create
User &amp;&amp; Log In</source>
        <translation>Aceptar, crear usuario
e iniciar sesión</translation>
    </message>
    <message>
        <source>How to create your user profile</source>
        <translation>Cómo crear su perfil de usuario</translation>
    </message>
    <message>
        <source>How to update your user profile</source>
        <translation>Cómo actualizar su perfil de usuario</translation>
    </message>
    <message>
        <source>Accept,
Save Profile</source>
        <translation>Aceptar y
guardar el perfil</translation>
    </message>
    <message>
        <source>How to modify your user profile</source>
        <translation>Cómo modificar su perfil de usuario</translation>
    </message>
    <message>
        <source>Body Fat Calculated For:</source>
        <translation>Grasa corporal calculada para:</translation>
    </message>
    <message>
        <source>Body Weight:</source>
        <translation>Peso corporal:</translation>
    </message>
    <message>
        <source>Skinfold Measurements (mm)</source>
        <translation>Medidas de pliegues cutáneos (mm)</translation>
    </message>
    <message>
        <source>Calculate
Body Fat %</source>
        <translation>Calcular el % de
grasa corporal</translation>
    </message>
    <message>
        <source>Calculated Results</source>
        <translation>Resultados calculados</translation>
    </message>
    <message>
        <source>Percent Body Fat</source>
        <translation>Porcentaje de grasa corporal</translation>
    </message>
    <message>
        <source>Lean Body Mass</source>
        <translation>Masa corporal magra</translation>
    </message>
    <message>
        <source>Update User Profile with Calculated Body Fat</source>
        <translation>Actualizar el perfil con la grasa calculada</translation>
    </message>
    <message>
        <source>Close
Calculator</source>
        <translation>Cerrar
calculadora</translation>
    </message>
    <message>
        <source>PLEASE NOTE:
The energy expenditure calculations are at best approximations.
There may be significant variation in actual energy expenditure for any given activity between individuals.
HOWEVER, the values are good indicators of relative energy expenditure between different activities for the same individual.</source>
        <translation>ATENCIÓN:
Los cálculos del gasto energético son, en el mejor de los casos, aproximaciones.
El gasto energético real de una misma actividad puede variar mucho de una persona a otra.
AUN ASÍ, los valores son buenos indicadores del gasto energético relativo entre distintas actividades para una misma persona.</translation>
    </message>
    <message>
        <source>Energy Expenditure Calculated For:</source>
        <translation>Gasto energético calculado para:</translation>
    </message>
    <message>
        <source>Activity Category</source>
        <translation>Categoría de actividad</translation>
    </message>
    <message>
        <source>Sedentary Activities</source>
        <translation>Actividades sedentarias</translation>
    </message>
    <message>
        <source>Work Activities</source>
        <translation>Actividades laborales</translation>
    </message>
    <message>
        <source>Sports &amp;&amp; Recreation</source>
        <translation>Deportes &amp;&amp; ocio</translation>
    </message>
    <message>
        <source>Activity Duration</source>
        <translation>Duración de la actividad</translation>
    </message>
    <message>
        <source>Calculated Energy Expenditure</source>
        <translation>Gasto energético calculado</translation>
    </message>
    <message>
        <source>Kestrova lets you track up to 16 fitness parameters in 8 categories in your User Profile: aerobic capacity, muscle strength, strength endurance, flexibility, speed, anaerobic capacity, explosive power and agility. How to do the tests, and how to calculate and evaluate their results, is explained on established web resources such as the ones below. Once you have a result, you can write it into your User Profile here.</source>
        <translation>Kestrova le permite seguir hasta 16 parámetros de forma física en 8 categorías de su perfil de usuario: capacidad aeróbica, fuerza muscular, resistencia de fuerza, flexibilidad, velocidad, capacidad anaeróbica, potencia explosiva y agilidad. Cómo hacer las pruebas y cómo calcular y valorar sus resultados se explica en recursos web reconocidos como los de abajo. Cuando tenga un resultado, puede anotarlo aquí en su perfil de usuario.</translation>
    </message>
    <message>
        <source>PLEASE NOTE: You do not specifically have to use this utility to update your User Profile, it is just an additional tool for your convenience, over and above regular User Profile updating in the &apos;My Body&apos;-module. Your User Profile is also automatically updated when you do body state history recording and input the updated fitness parameter values there.</source>
        <translation>ATENCIÓN: No es necesario usar esta utilidad para actualizar su perfil de usuario; es solo una herramienta adicional para su comodidad, además de la actualización normal del perfil en el módulo &apos;Mi cuerpo&apos;. Su perfil de usuario también se actualiza automáticamente cuando registra el historial del estado corporal e introduce allí los valores actualizados de los parámetros de forma física.</translation>
    </message>
    <message>
        <source>Fitness Assessment: Testing &amp; Evaluation</source>
        <translation>Forma física: pruebas y valoración</translation>
    </message>
    <message>
        <source>Select the web resource to access by clicking its button:</source>
        <translation>Elija el recurso web haciendo clic en su botón:</translation>
    </message>
    <message>
        <source>User Profile Update</source>
        <translation>Actualización del perfil de usuario</translation>
    </message>
    <message>
        <source>Select fitness parameter to update:</source>
        <translation>Seleccione el parámetro de forma física que desea actualizar:</translation>
    </message>
    <message>
        <source>Enter parameter value:</source>
        <translation>Introduzca el valor del parámetro:</translation>
    </message>
    <message>
        <source>Update
Fitness Parameter</source>
        <translation>Actualizar el parámetro
de forma física</translation>
    </message>
    <message>
        <source>Close
Test Links</source>
        <translation>Cerrar
enlaces de pruebas</translation>
    </message>
    <message>
        <source>Available Utilities</source>
        <translation>Utilidades disponibles</translation>
    </message>
    <message>
        <source>Energy Expenditure Calculation</source>
        <translation>Cálculo del gasto energético</translation>
    </message>
    <message>
        <source>Body Fat Calculation by Skinfold Measurement</source>
        <translation>Cálculo de la grasa corporal por pliegues cutáneos</translation>
    </message>
    <message>
        <source>Online Fitness Assessment Links &amp; User Profile Update</source>
        <translation>Forma física: enlaces en línea y actualización del perfil</translation>
    </message>
    <message>
        <source>Choose a utility to work with</source>
        <translation>Elija una utilidad con la que trabajar</translation>
    </message>
    <message>
        <source>Body Fat Calculator</source>
        <translation>Calculadora de grasa corporal</translation>
    </message>
    <message>
        <source>Click to open the utility for calculating your body fat percentage and lean muscle weight, based on skinfold measurements.</source>
        <translation>Haga clic para abrir la utilidad que calcula su porcentaje de grasa corporal y su peso muscular magro a partir de medidas de pliegues cutáneos.</translation>
    </message>
    <message>
        <source>Energy Expenditure
Calculator</source>
        <translation>Calculadora del
gasto energético</translation>
    </message>
    <message>
        <source>Click to open the utility for calculating energy expenditure for a range of physical activities specifically for your body weight.</source>
        <translation>Haga clic para abrir la utilidad que calcula el gasto energético de una serie de actividades físicas específicamente para su peso corporal.</translation>
    </message>
    <message>
        <source>Fitness Assessment</source>
        <translation>Evaluación de la forma física</translation>
    </message>
    <message>
        <source>Click to open a fitness assessment utility which provides links to free online fitness performance testing information and tools. </source>
        <translation>Haga clic para abrir una utilidad de evaluación de la forma física con enlaces a información y herramientas gratuitas en línea para medir el rendimiento físico. </translation>
    </message>
    <message>
        <source>PLEASE NOTE: The body fat and energy expenditure calculators work with the age, gender and body weight of your User Profile, so please make sure these are accurate and up to date. The fitness assessment links open web sites and need an Internet connection.</source>
        <translation>ATENCIÓN: Las calculadoras de grasa corporal y de gasto energético usan la edad, el sexo y el peso corporal de su perfil de usuario; asegúrese de que son correctos y están al día. Los enlaces de evaluación de la forma física abren sitios web y necesitan conexión a Internet.</translation>
    </message>
    <message>
        <source>Close
Utilities</source>
        <translation>Cerrar
utilidades</translation>
    </message>
    <message>
        <source>Email User Files or Exchange Files</source>
        <translation>Enviar archivos por correo</translation>
    </message>
    <message>
        <source>Email a User File</source>
        <translation>Enviar un archivo de usuario</translation>
    </message>
    <message>
        <source>Email an Exchange File</source>
        <translation>Enviar un archivo de intercambio</translation>
    </message>
    <message>
        <source>Your ISP Outgoing Mail Server:</source>
        <translation>Servidor de correo saliente:</translation>
    </message>
    <message>
        <source>SEND TO (Email Address):</source>
        <translation>ENVIAR A (dirección de correo):</translation>
    </message>
    <message>
        <source>SENT FROM (Email Address):</source>
        <translation>ENVIADO DESDE (dirección de correo):</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source>Cancel Sending</source>
        <translation>Cancelar el envío</translation>
    </message>
    <message>
        <source>Close Email</source>
        <translation>Cerrar correo</translation>
    </message>
    <message>
        <source>My Nutrition</source>
        <translation>Mi nutrición</translation>
    </message>
    <message>
        <source>My Utilities</source>
        <translation>Mis utilidades</translation>
    </message>
    <message>
        <source>Profile, body state and health indicators</source>
        <translation>Perfil, estado corporal e indicadores de salud</translation>
    </message>
    <message>
        <source>Foods, recipes, meal plans and intake</source>
        <translation>Alimentos, recetas, planes de comidas e ingesta</translation>
    </message>
    <message>
        <source>Weekly exercise programs and their records</source>
        <translation>Programas semanales de ejercicio y sus registros</translation>
    </message>
    <message>
        <source>Your history analysed over any period</source>
        <translation>Su historial analizado en cualquier periodo</translation>
    </message>
    <message>
        <source>Energy, body fat and fitness calculators</source>
        <translation>Energía, grasa corporal y forma física</translation>
    </message>
    <message>
        <source>With an anonymous log in, Kestrova functionality is limited to viewing and browsing the main food database only. All other lifestyle management tools are user-specific and require a (non-anonymous) user log in.</source>
        <translation>Con un inicio de sesión anónimo, Kestrova se limita a ver y consultar la base de datos principal de alimentos. Todas las demás herramientas de gestión del estilo de vida son propias de cada usuario y requieren iniciar sesión como usuario (no anónimo).</translation>
    </message>
    <message>
        <source>Kestrova keeps your nutrition and fitness in one place: your profile and body state, the foods you eat, your recipes and meal plans, and the exercise you plan and do.</source>
        <translation>Kestrova reúne su nutrición y su forma física en un solo lugar: su perfil y su estado corporal, los alimentos que come, sus recetas y planes de comidas, y el ejercicio que planifica y hace.</translation>
    </message>
    <message>
        <source>Each person who uses Kestrova on this computer has a user file of their own, protected by encryption. Log in with your name to open it, or create a new user the first time you come.</source>
        <translation>Cada persona que usa Kestrova en este equipo tiene su propio archivo de usuario, protegido con cifrado. Inicie sesión con su nombre para abrirlo, o cree un usuario nuevo la primera vez.</translation>
    </message>
    <message>
        <source>Without a user file you can still log in anonymously to browse the food database and work out the nutrients of any portion.</source>
        <translation>Sin archivo de usuario puede iniciar sesión de forma anónima para consultar la base de datos de alimentos y calcular los nutrientes de cualquier porción.</translation>
    </message>
    <message>
        <source>The Program Settings on the right choose imperial or metric units, the cholesterol and glucose units, the printing paper size and whether your profile is shown at every log in.</source>
        <translation>La configuración del programa, a la derecha, elige las unidades imperiales o métricas, las unidades de colesterol y glucosa, el tamaño del papel de impresión y si su perfil se muestra en cada inicio de sesión.</translation>
    </message>
    <message>
        <source>Micro-nutrients</source>
        <translation>Micronutrientes</translation>
    </message>
    <message>
        <source>Body Measures</source>
        <translation>Medidas corporales</translation>
    </message>
    <message>
        <source>Nutrition &amp;&amp; Fitness Organizer</source>
        <translation>Organizador de nutrición y forma física</translation>
    </message>
    <message>
        <source>Before you begin...</source>
        <translation>Antes de empezar...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Exit Kestrova</source>
        <translation>Salir de Kestrova</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Program Settings</source>
        <translation>Configuración del programa</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unidades:</translation>
    </message>
    <message>
        <source>Cholesterol, glucose:</source>
        <translation>Colesterol, glucosa:</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Tamaño del papel:</translation>
    </message>
    <message>
        <source>Profile at log in:</source>
        <translation>Perfil al iniciar sesión:</translation>
    </message>
    <message>
        <source>User Display Preferences</source>
        <translation>Preferencias de pantalla</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Select Imperial or Metric Units</source>
        <translation>Seleccione unidades imperiales o métricas</translation>
    </message>
    <message>
        <source>Imperial:   Calories, Pounds, Inches</source>
        <translation>Imperial:   calorías, libras, pulgadas</translation>
    </message>
    <message>
        <source>Metric:     KiloJoules, Kilograms, Centimeters</source>
        <translation>Métrico:    kilojulios, kilogramos, centímetros</translation>
    </message>
    <message>
        <source>Select Serum Cholesterol &amp;&amp; Blood Glucose Units</source>
        <translation>Seleccione las unidades de colesterol sérico y glucosa en sangre</translation>
    </message>
    <message>
        <source>Milligram per deciliter (mg/dl)</source>
        <translation>Miligramos por decilitro (mg/dl)</translation>
    </message>
    <message>
        <source>Millimole per liter (mmol/l)</source>
        <translation>Milimoles por litro (mmol/l)</translation>
    </message>
    <message>
        <source>Select Printing Paper size</source>
        <translation>Seleccione el tamaño del papel de impresión</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Display User Profile at Log In</source>
        <translation>Mostrar el perfil de usuario al iniciar sesión</translation>
    </message>
    <message>
        <source>Accept Settings</source>
        <translation>Aceptar la configuración</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>A new language is used from the next start of Kestrova.</source>
        <translation>El nuevo idioma se usa a partir del próximo inicio de Kestrova.</translation>
    </message>
    <message>
        <source>Compacting the user file</source>
        <translation>Compactando el archivo de usuario</translation>
    </message>
    <message>
        <source>Nutrient Lists</source>
        <translation>Listas de nutrientes</translation>
    </message>
    <message>
        <source>Display Macro- and Micro-Nutrients</source>
        <translation>Mostrar macro- y micronutrientes</translation>
    </message>
    <message>
        <source>Display Macro-nutrients Only</source>
        <translation>Mostrar solo macronutrientes</translation>
    </message>
    <message>
        <source>Parameter Groups</source>
        <translation>Grupos de parámetros</translation>
    </message>
    <message>
        <source>Accept Preferences</source>
        <translation>Aceptar las preferencias</translation>
    </message>
    <message>
        <source>View Food
Database</source>
        <translation>Ver la base
de alimentos</translation>
    </message>
    <message>
        <source>Log in to get started</source>
        <translation>Inicie sesión para empezar</translation>
    </message>
    <message>
        <source>Choose the program module you wish to work with</source>
        <translation>Elija el módulo con el que desea trabajar</translation>
    </message>
    <message>
        <source>Open the Food Database</source>
        <translation>Abrir la base de datos de alimentos</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>mmol/l</source>
        <translation>mmol/l</translation>
    </message>
    <message>
        <source>mg/dl</source>
        <translation>mg/dl</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Selected Day</source>
        <translation>Día seleccionado</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Click to close</source>
        <translation>Haga clic para cerrar</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Choose Columns...</source>
        <translation>Elegir columnas...</translation>
    </message>
    <message>
        <source>Preview Import</source>
        <translation>Vista previa de la importación</translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Leyendo el archivo...</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importando...</translation>
    </message>
    <message>
        <source>The columns of this file are not those of an export Kestrova knows. Choose the column that gives each of our fields; a date and the energy are needed. The first rows below show what will be stored.</source>
        <translation>Las columnas de este archivo no son las de ninguna exportación que Kestrova conozca. Elige la columna que da cada uno de nuestros campos; hacen falta una fecha y la energía. Las primeras filas de abajo muestran lo que se guardará.</translation>
    </message>
    <message>
        <source>Date order</source>
        <translation>Orden de la fecha</translation>
    </message>
    <message>
        <source>Energy unit</source>
        <translation>Unidad de energía</translation>
    </message>
    <message>
        <source>The first rows as they will be stored:</source>
        <translation>Las primeras filas tal como se guardarán:</translation>
    </message>
    <message>
        <source>(not imported)</source>
        <translation>(no se importa)</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Portion</source>
        <translation>Porción</translation>
    </message>
    <message>
        <source>Energy (kcal)</source>
        <translation>Energía (kcal)</translation>
    </message>
    <message>
        <source>As stored</source>
        <translation>Cómo se guarda</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Rechazada: %1</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Omitida</translation>
    </message>
    <message>
        <source>Already in the history</source>
        <translation>Ya está en el historial</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importada</translation>
    </message>
    <message>
        <source>No food&apos;s description has every word typed. Fewer or shorter words find more; an empty search box shows the main groups again.</source>
        <translation>Ningún alimento tiene en su descripción todas las palabras escritas. Con menos palabras, o más cortas, se encuentran más; con el cuadro de búsqueda vacío vuelven los grupos principales.</translation>
    </message>
    <message>
        <source>Foods whose description has every word typed, each with its list and sub group. Pick one, then press Enter, double-click it or use the button below.</source>
        <translation>Alimentos cuya descripción tiene todas las palabras escritas, cada uno con su lista y su subgrupo. Elige uno y pulsa Intro, haz doble clic en él o usa el botón de abajo.</translation>
    </message>
    <message>
        <source>Preparing the history</source>
        <translation>Preparando el historial</translation>
    </message>
</context>
</TS>
