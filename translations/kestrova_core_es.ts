<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Core</name>
    <message>
        <source>Could not save the new Exercise
The user file could be read-only - 
(Maybe copied from CD?)
or the disk may be full.</source>
        <translation>No se pudo guardar el nuevo ejercicio.
El archivo de usuario podría ser de solo lectura -
(¿copiado quizá de un CD?)
o el disco podría estar lleno.</translation>
    </message>
    <message>
        <source>Could not save the changed Exercise
The user file could be read-only - 
(Maybe copied from CD?)
or the disk may be full.</source>
        <translation>No se pudo guardar el ejercicio modificado.
El archivo de usuario podría ser de solo lectura -
(¿copiado quizá de un CD?)
o el disco podría estar lleno.</translation>
    </message>
    <message>
        <source>Could not delete the exercise.
The user file could be read-only - 
(Maybe copied from CD?).</source>
        <translation>No se pudo eliminar el ejercicio.
El archivo de usuario podría ser de solo lectura -
(¿copiado quizá de un CD?).</translation>
    </message>
    <message>
        <source>Could not delete the exercises.
The user file could be read-only - 
(Maybe copied from CD?).</source>
        <translation>No se pudieron eliminar los ejercicios.
El archivo de usuario podría ser de solo lectura -
(¿copiado quizá de un CD?).</translation>
    </message>
    <message>
        <source>Could not access the Exercise Program information - 
The user file may be corrupted.</source>
        <translation>No se pudo acceder a la información de los programas de ejercicio -
El archivo de usuario podría estar dañado.</translation>
    </message>
    <message>
        <source>Could not access Exercise Program information - 
The user file may be corrupted.</source>
        <translation>No se pudo acceder a la información del programa de ejercicio -
El archivo de usuario podría estar dañado.</translation>
    </message>
    <message>
        <source>Could not copy the Exercise Program - 
The user file may be corrupted.</source>
        <translation>No se pudo copiar el programa de ejercicio -
El archivo de usuario podría estar dañado.</translation>
    </message>
    <message>
        <source>Could not copy the day - 
The user file may be corrupted.</source>
        <translation>No se pudo copiar el día -
El archivo de usuario podría estar dañado.</translation>
    </message>
    <message>
        <source>Could not open Exercise Planner file. </source>
        <translation>No se pudo abrir el archivo del planificador de ejercicios.</translation>
    </message>
    <message>
        <source>The Exercise Program name cannot be empty.</source>
        <translation>El nombre del programa de ejercicio no puede estar vacío.</translation>
    </message>
    <message>
        <source>The new Exercise Program name cannot be empty.</source>
        <translation>El nuevo nombre del programa de ejercicio no puede estar vacío.</translation>
    </message>
    <message>
        <source>The copied Exercise Program name cannot be empty.</source>
        <translation>El nombre del programa de ejercicio copiado no puede estar vacío.</translation>
    </message>
    <message>
        <source>You cannot copy the same day in 
one Exercise Program onto itself.</source>
        <translation>No se puede copiar un día de un programa
de ejercicio sobre sí mismo.</translation>
    </message>
    <message>
        <source>Could not open exercise history table. </source>
        <translation>No se pudo abrir la tabla del historial de ejercicio.</translation>
    </message>
    <message>
        <source>Could not open Exercise Planner table. </source>
        <translation>No se pudo abrir la tabla del planificador de ejercicios.</translation>
    </message>
    <message>
        <source>Could not update the Exercise Program - 
there could be a problem with the user file. </source>
        <translation>No se pudo actualizar el programa de ejercicio -
podría haber un problema con el archivo de usuario.</translation>
    </message>
    <message>
        <source>Could not delete exercise history entry in the database.</source>
        <translation>No se pudo eliminar la entrada del historial de ejercicio en la base de datos.</translation>
    </message>
    <message>
        <source>Last entry removed from 
exercise history records.</source>
        <translation>Última entrada eliminada del
historial de ejercicio.</translation>
    </message>
    <message>
        <source>The currently selected exercise has already
been recorded for the selected recording date.

Do you wish to record an additional instance 
of this exercise?</source>
        <translation>El ejercicio seleccionado ya se ha registrado
para la fecha de registro elegida.

¿Desea registrar otra vez
este ejercicio?</translation>
    </message>
    <message>
        <source>Could not connect to the exercise reference web site.
Please check your Internet connection, web 
browser and system setup.</source>
        <translation>No se pudo conectar con el sitio web de referencia de ejercicios.
Compruebe su conexión a Internet, su navegador
y la configuración del sistema.</translation>
    </message>
    <message>
        <source>Invalid entry - only numbers allowed here.</source>
        <translation>Entrada no válida: aquí solo se admiten números.</translation>
    </message>
    <message>
        <source>Invalid entry - only whole numbers allowed here.</source>
        <translation>Entrada no válida: aquí solo se admiten números enteros.</translation>
    </message>
    <message>
        <source>Invalid entry - only whole numbers
(no decimals) allowed here.</source>
        <translation>Entrada no válida: aquí solo se admiten números enteros
(sin decimales).</translation>
    </message>
    <message>
        <source>Could not open body state history table. </source>
        <translation>No se pudo abrir la tabla del historial de estado corporal.</translation>
    </message>
    <message>
        <source>Insufficient data or zero values
found. This operation cannot be performed
for the time period selected.

Check the records to make sure the
values are valid.</source>
        <translation>Datos insuficientes o valores cero.
Esta operación no se puede realizar
para el periodo seleccionado.

Revise los registros para asegurarse
de que los valores son válidos.</translation>
    </message>
    <message>
        <source>Could not open intake history table. </source>
        <translation>No se pudo abrir la tabla del historial de ingesta.</translation>
    </message>
    <message>
        <source>Cannot display information for the last zero days.

Please select a valid number.</source>
        <translation>No se puede mostrar información de los últimos cero días.

Elija un número válido.</translation>
    </message>
    <message>
        <source>The Start date cannot be later
than the End date.

Please select appropriate dates.</source>
        <translation>La fecha de inicio no puede ser posterior
a la fecha de fin.

Elija fechas adecuadas.</translation>
    </message>
    <message>
        <source>The End date cannot be earlier
than the Start date.

Please select appropriate dates.</source>
        <translation>La fecha de fin no puede ser anterior
a la fecha de inicio.

Elija fechas adecuadas.</translation>
    </message>
    <message>
        <source>Both your selected Start and End dates predate
the period of available information.

Please select dates within the available range.</source>
        <translation>Las fechas de inicio y de fin elegidas son anteriores
al periodo con información disponible.

Elija fechas dentro del periodo disponible.</translation>
    </message>
    <message>
        <source>Both your selected Start and End dates postdate
the period of available information.

Please select dates within the available range.</source>
        <translation>Las fechas de inicio y de fin elegidas son posteriores
al periodo con información disponible.

Elija fechas dentro del periodo disponible.</translation>
    </message>
    <message>
        <source>Your selected Start date predates, and End date postdates,
the period of available information.

Your selected dates will be adjusted to the start and 
end dates of the full period of available information.</source>
        <translation>La fecha de inicio elegida es anterior, y la de fin posterior,
al periodo con información disponible.

Las fechas se ajustarán al inicio y al fin
de todo el periodo con información disponible.</translation>
    </message>
    <message>
        <source>Your selected Start date predates the
period of available information.

Your Start date will be adjusted to the start date
of the period of available information.</source>
        <translation>La fecha de inicio elegida es anterior al
periodo con información disponible.

La fecha de inicio se ajustará al primer día
del periodo con información disponible.</translation>
    </message>
    <message>
        <source>Your selected End date postdates the
period of available information.

Your End date will be adjusted to the end date
of the period of available information.</source>
        <translation>La fecha de fin elegida es posterior al
periodo con información disponible.

La fecha de fin se ajustará al último día
del periodo con información disponible.</translation>
    </message>
    <message>
        <source>Could not access food information - 
The database could be corrupted.</source>
        <translation>No se pudo acceder a la información de los alimentos -
La base de datos podría estar dañada.</translation>
    </message>
    <message>
        <source>Could not access food information - 
The user customized food list could be corrupted.</source>
        <translation>No se pudo acceder a la información de los alimentos -
La lista personalizada de alimentos podría estar dañada.</translation>
    </message>
    <message>
        <source>Could not connect to the food company web site.
Please check your Internet connection, web 
browser and system setup.</source>
        <translation>No se pudo conectar con el sitio web del fabricante del alimento.
Compruebe su conexión a Internet, su navegador
y la configuración del sistema.</translation>
    </message>
    <message>
        <source>Database corrupted - 
Please reinstall software.</source>
        <translation>Base de datos dañada -
Vuelva a instalar el programa.</translation>
    </message>
    <message>
        <source>Could not access customized food list - 
The database could be corrupted.</source>
        <translation>No se pudo acceder a la lista personalizada de alimentos -
La base de datos podría estar dañada.</translation>
    </message>
    <message>
        <source>Currently selected food item 
added to customized food list.</source>
        <translation>El alimento seleccionado se ha añadido
a la lista personalizada de alimentos.</translation>
    </message>
    <message>
        <source>Could not save the new food item
The user files could be read-only - 
(Maybe copied from CD?)
or the disk may be full.</source>
        <translation>No se pudo guardar el nuevo alimento.
Los archivos de usuario podrían ser de solo lectura -
(¿copiados quizá de un CD?)
o el disco podría estar lleno.</translation>
    </message>
    <message>
        <source>Could not save the changed food item
The user files could be read-only - 
(Maybe copied from CD?)
or the disk may be full.</source>
        <translation>No se pudo guardar el alimento modificado.
Los archivos de usuario podrían ser de solo lectura -
(¿copiados quizá de un CD?)
o el disco podría estar lleno.</translation>
    </message>
    <message>
        <source>This is a composite food item created and saved
from a recipe in Kestrova.
Only the descriptive name is editable in order
to maintain the data integrity of this food item.

To change portion values or any nutrients, you
need to go back to the original recipe and make
the changes there.</source>
        <translation>Este es un alimento compuesto, creado y guardado
a partir de una receta en Kestrova.
Solo se puede modificar el nombre descriptivo, para
mantener la integridad de los datos de este alimento.

Para cambiar los valores de la porción o cualquier nutriente,
debe volver a la receta original y hacer
allí los cambios.</translation>
    </message>
    <message>
        <source>You have not selected any food items to be deleted.

To select, click on a food item. Selection is indicated 
by a dot mark on the left, next to the selected food item.</source>
        <translation>No ha seleccionado ningún alimento para eliminar.

Para seleccionar, haga clic en un alimento. La selección se indica
con una marca a la izquierda del alimento seleccionado.</translation>
    </message>
    <message>
        <source>Could not delete the food item/s
The user files could be read-only - 
(Maybe copied from CD?).</source>
        <translation>No se pudieron eliminar los alimentos.
Los archivos de usuario podrían ser de solo lectura -
(¿copiados quizá de un CD?).</translation>
    </message>
    <message>
        <source>Could not copy the intake items.
The user file could be read-only - 
(Maybe copied from CD?).</source>
        <translation>No se pudieron copiar los elementos de ingesta.
El archivo de usuario podría ser de solo lectura -
(¿copiado quizá de un CD?).</translation>
    </message>
    <message>
        <source>Could not access meal plan information - 
The user file may be corrupted.</source>
        <translation>No se pudo acceder a la información del plan de comidas -
El archivo de usuario podría estar dañado.</translation>
    </message>
    <message>
        <source>Could not access meal plan information -  
The user file may be corrupted</source>
        <translation>No se pudo acceder a la información del plan de comidas -
El archivo de usuario podría estar dañado</translation>
    </message>
    <message>
        <source>Could not open meal plan file. </source>
        <translation>No se pudo abrir el archivo de planes de comidas.</translation>
    </message>
    <message>
        <source>Could not calculate the totals.</source>
        <translation>No se pudieron calcular los totales.</translation>
    </message>
    <message>
        <source>Could not open meal plan table. </source>
        <translation>No se pudo abrir la tabla de planes de comidas.</translation>
    </message>
    <message>
        <source>The quantity you specify cannot be zero.</source>
        <translation>La cantidad indicada no puede ser cero.</translation>
    </message>
    <message>
        <source>Could not access recipe information - 
The user file may be corrupted.</source>
        <translation>No se pudo acceder a la información de la receta -
El archivo de usuario podría estar dañado.</translation>
    </message>
    <message>
        <source>Could not access recipe information -  
The user file may be corrupted.</source>
        <translation>No se pudo acceder a la información de la receta -
El archivo de usuario podría estar dañado.</translation>
    </message>
    <message>
        <source>Recipe saved as a composite food item
in the customized food list.</source>
        <translation>Receta guardada como alimento compuesto
en la lista personalizada de alimentos.</translation>
    </message>
    <message>
        <source>The value you specify cannot be zero or empty.</source>
        <translation>El valor indicado no puede ser cero ni estar vacío.</translation>
    </message>
    <message>
        <source>Could not open Intake Monitoring file. </source>
        <translation>No se pudo abrir el archivo de seguimiento de la ingesta.</translation>
    </message>
    <message>
        <source>Could not open body state monitoring file. </source>
        <translation>No se pudo abrir el archivo de seguimiento del estado corporal.</translation>
    </message>
    <message>
        <source>Could not change the setting - 
The user file may be corrupted.</source>
        <translation>No se pudo cambiar el ajuste -
El archivo de usuario podría estar dañado.</translation>
    </message>
    <message>
        <source>Food Database corrupted - 
Please reinstall Kestrova.</source>
        <translation>Base de datos de alimentos dañada -
Vuelva a instalar Kestrova.</translation>
    </message>
    <message>
        <source>Food Database corrupted - 
Please reinstall Kestrova.

If the food database is intact, the database key
set in kestrova.conf is wrong.</source>
        <translation>Base de datos de alimentos dañada -
Vuelva a instalar Kestrova.

Si la base de datos de alimentos está intacta, la clave
de la base de datos indicada en kestrova.conf es incorrecta.</translation>
    </message>
    <message>
        <source>Automatic database compaction
could not be performed.</source>
        <translation>No se pudo realizar la compactación
automática de la base de datos.</translation>
    </message>
    <message>
        <source>Your ISP outgoing server host name is not specified.

Please specify a valid SMTP server host name else
your messsage cannot be sent.</source>
        <translation>No se ha indicado el nombre del servidor de correo saliente de su proveedor.

Indique un nombre de servidor SMTP válido; de lo contrario,
el mensaje no se podrá enviar.</translation>
    </message>
    <message>
        <source>The destination email address is not specified.

Please specify a valid email address.</source>
        <translation>No se ha indicado la dirección de correo de destino.

Indique una dirección de correo válida.</translation>
    </message>
    <message>
        <source>Your own email address is not specified.

Please specify a valid return email address
for the recipient to be able to reply.</source>
        <translation>No se ha indicado su propia dirección de correo.

Indique una dirección de respuesta válida
para que el destinatario pueda contestar.</translation>
    </message>
    <message>
        <source>Your ISP outgoing server host name is not valid: it holds a character
or a port no server name can have.

Please specify a valid SMTP server host name else
your messsage cannot be sent.</source>
        <translation>El nombre del servidor de correo saliente de su proveedor no es válido:
contiene un carácter o un puerto que ningún nombre de servidor puede tener.

Indique un nombre de servidor SMTP válido; de lo contrario,
el mensaje no se podrá enviar.</translation>
    </message>
    <message>
        <source>The destination email address holds a line break or another
control character.

Please specify a valid email address.</source>
        <translation>La dirección de correo de destino contiene un salto de línea
u otro carácter de control.

Indique una dirección de correo válida.</translation>
    </message>
    <message>
        <source>Your own email address holds a line break or another
control character.

Please specify a valid return email address
for the recipient to be able to reply.</source>
        <translation>Su propia dirección de correo contiene un salto de línea
u otro carácter de control.

Indique una dirección de respuesta válida
para que el destinatario pueda contestar.</translation>
    </message>
    <message>
        <source>An error was encountered while attempting to send the email.

Please verify that your Internet connection is active, make
sure the outgoing SMTP server host name is correctly specified,
and also check that the destination email address you supplied 
is valid and free from typing errors. If everything is correct
but this error persists, the SMTP host server may be temporarily
unavailable or offline.

IMPORTANT - PLEASE READ THIS: 
If your computer accesses the Internet from behind a corporate 
firewall, or if you have very high security settings on your 
system or firewall software, there is a good chance that this 
will BLOCK programs such as Kestrova to send direct emails and 
attachments, and you will receive error messages every time you 
try to use this feature. This is something you will have to sort
out on your side, either by modifying your security settings or 
getting help from your system administrator.</source>
        <translation>Se produjo un error al intentar enviar el correo.

Compruebe que su conexión a Internet está activa, que el
nombre del servidor SMTP de salida es correcto y que la
dirección de correo de destino es válida y no contiene
errores de escritura. Si todo es correcto pero el error
persiste, es posible que el servidor SMTP no esté
disponible temporalmente.

IMPORTANTE - LEA ESTO:
Si su equipo accede a Internet desde detrás de un cortafuegos
corporativo, o si tiene una configuración de seguridad muy
estricta en el sistema o en el cortafuegos, es muy probable
que se BLOQUEE el envío directo de correos y adjuntos desde
programas como Kestrova, y recibirá mensajes de error cada vez
que intente usar esta función. Tendrá que resolverlo por su
cuenta, modificando la configuración de seguridad o pidiendo
ayuda al administrador del sistema.</translation>
    </message>
    <message>
        <source>To check for available newer releases of Kestrova
you must have Internet access and your Internet
connection must be active at this time. If not,
connect to the Internet before continuing.

Do you wish to continue?</source>
        <translation>Para buscar versiones más recientes de Kestrova
necesita acceso a Internet y su conexión
debe estar activa en este momento. Si no lo está,
conéctese a Internet antes de continuar.

¿Desea continuar?</translation>
    </message>
    <message>
        <source>Could not connect to the web site - please check your
Internet connection. If your connection is OK, the web
site may be temporarily unavailable.</source>
        <translation>No se pudo conectar con el sitio web: compruebe su
conexión a Internet. Si la conexión funciona, es posible
que el sitio web no esté disponible temporalmente.</translation>
    </message>
    <message>
        <source>Could not communicate with server - please check your
Internet connection. If your connection is OK, the web
site may be temporarily unavailable.</source>
        <translation>No se pudo comunicar con el servidor: compruebe su
conexión a Internet. Si la conexión funciona, es posible
que el sitio web no esté disponible temporalmente.</translation>
    </message>
    <message>
        <source>Could not connect to the Kestrova web site to download.
Please check your Internet connection, web browser and
system setup.</source>
        <translation>No se pudo conectar con el sitio web de Kestrova para la descarga.
Compruebe su conexión a Internet, su navegador y la
configuración del sistema.</translation>
    </message>
    <message>
        <source>Exchange file name cannot be empty.</source>
        <translation>El nombre del archivo de intercambio no puede estar vacío.</translation>
    </message>
    <message>
        <source>Could not create the exchange file - this could be
indicative of a variety of possible problems including
a file name your operating system does not like (maybe 
containing unusual characters or punctuation?), a full
hard disk or operating system permission settings.

Try a different descriptive file name if the one you
specified looks suspect.</source>
        <translation>No se pudo crear el archivo de intercambio. Puede deberse
a diversos problemas, entre ellos un nombre de archivo que
el sistema operativo no acepta (¿quizá con caracteres
o signos de puntuación poco habituales?), un disco
lleno o los permisos del sistema operativo.

Pruebe con otro nombre descriptivo si el que
indicó parece sospechoso.</translation>
    </message>
    <message>
        <source>Could not open the exchange file to verify its 
structure. The exchange file could be corrupted.</source>
        <translation>No se pudo abrir el archivo de intercambio para comprobar
su estructura. El archivo de intercambio podría estar dañado.</translation>
    </message>
    <message>
        <source>Could not write to the exchange file. 
The file could be read-only or corrupted.</source>
        <translation>No se pudo escribir en el archivo de intercambio.
El archivo podría ser de solo lectura o estar dañado.</translation>
    </message>
    <message>
        <source>Could not create the data table in the exchange file - 
This is not a usual error and could indicate a variety
of problems ranging from space on your hard disk or user 
permissions in your operating system.
Please rectify any external problems and try running
Kestrova again.</source>
        <translation>No se pudo crear la tabla de datos en el archivo de intercambio -
No es un error habitual y podría indicar diversos
problemas, desde falta de espacio en el disco hasta los
permisos de usuario del sistema operativo.
Corrija los problemas externos y vuelva a
ejecutar Kestrova.</translation>
    </message>
    <message>
        <source>Could not connect to the exchange file - 
The file could be corrupted or read-only.</source>
        <translation>No se pudo conectar con el archivo de intercambio -
El archivo podría estar dañado o ser de solo lectura.</translation>
    </message>
    <message>
        <source>Could not connect to the other user database - 
The file could be corrupted or read-only.</source>
        <translation>No se pudo conectar con la base de datos del otro usuario -
El archivo podría estar dañado o ser de solo lectura.</translation>
    </message>
    <message>
        <source>The exchange file could not be read.
The file could be corrupted.</source>
        <translation>No se pudo leer el archivo de intercambio.
El archivo podría estar dañado.</translation>
    </message>
    <message>
        <source>Could not read from the import source - 
The file could be corrupted.</source>
        <translation>No se pudo leer el origen de la importación -
El archivo podría estar dañado.</translation>
    </message>
    <message>
        <source>Not a valid Kestrova exchange file - 
Cannot import the data.</source>
        <translation>No es un archivo de intercambio de Kestrova válido -
No se pueden importar los datos.</translation>
    </message>
    <message>
        <source>This user file is in use by another copy of
Kestrova or by kestrova-cli.

Please close it there and try again.</source>
        <translation>Este archivo de usuario está en uso por otra copia de
Kestrova o por kestrova-cli.

Ciérrelo allí y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>User file converted from a
previous version of Kestrova.</source>
        <translation>Archivo de usuario convertido desde una
versión anterior de Kestrova.</translation>
    </message>
    <message>
        <source>The user file may be corrupted.</source>
        <translation>El archivo de usuario podría estar dañado.</translation>
    </message>
    <message>
        <source>Kestrova is preparing the history in this user file
for quick analyses. This is done once and
may take a few seconds.</source>
        <translation>Kestrova está preparando el historial de este archivo de usuario
para análisis rápidos. Esto se hace una sola vez
y puede tardar unos segundos.</translation>
    </message>
    <message>
        <source>Could not create the user database - 
Please make sure there are no illegal characters such as 
quotes (&quot;) or a piping character (|) in the user name.
Use only letters, numbers and spaces in the user name.

This type of error could also indicate a variety of other 
problems ranging from space on your hard disk to user 
permissions in your operating system.

Please rectify any problems and try again.</source>
        <translation>No se pudo crear la base de datos del usuario -
Asegúrese de que el nombre de usuario no contiene caracteres
no permitidos, como comillas (&quot;) o la barra vertical (|).
Use solo letras, números y espacios en el nombre de usuario.

Este tipo de error también podría indicar otros problemas,
desde falta de espacio en el disco hasta los permisos
de usuario del sistema operativo.

Corrija los problemas y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Could not connect to the user database
to create the tables. Rectify any operating 
system problems on your computer to
eliminate possible errors.</source>
        <translation>No se pudo conectar con la base de datos del usuario
para crear las tablas. Corrija los problemas del
sistema operativo de su equipo para
eliminar posibles errores.</translation>
    </message>
    <message>
        <source>Could not create the tables in the user database - 
This is not a usual error and could indicate a variety
of problems ranging from space on your hard disk or user 
permissions in your operating system.
Please rectify any external problems and try running
Kestrova again.</source>
        <translation>No se pudieron crear las tablas en la base de datos del usuario -
No es un error habitual y podría indicar diversos
problemas, desde falta de espacio en el disco hasta los
permisos de usuario del sistema operativo.
Corrija los problemas externos y vuelva a
ejecutar Kestrova.</translation>
    </message>
    <message>
        <source>Invalid entry - cannot be greater than 100.</source>
        <translation>Entrada no válida: no puede ser mayor que 100.</translation>
    </message>
    <message>
        <source>Total added percentages carbohydrates, protein
and fat exceed 100% - Please adjust values
to add up to 100% exactly.</source>
        <translation>La suma de los porcentajes de carbohidratos, proteínas
y grasas supera el 100 % - Ajuste los valores
para que sumen exactamente el 100 %.</translation>
    </message>
    <message>
        <source>Total added percentages carbohydrates, protein
and fat less than 100% - Please adjust values
to add up to 100% exactly.</source>
        <translation>La suma de los porcentajes de carbohidratos, proteínas
y grasas es menor que el 100 % - Ajuste los valores
para que sumen exactamente el 100 %.</translation>
    </message>
    <message>
        <source>Could not open the user file - 
The file could be corrupted.</source>
        <translation>No se pudo abrir el archivo de usuario -
El archivo podría estar dañado.</translation>
    </message>
    <message>
        <source>Could not reconnect to the user database.
This is not a usual error and could indicate a variety
of problems ranging from space on your hard disk or user 
permissions in your operating system.
Please rectify any external problems and try running
Kestrova again.</source>
        <translation>No se pudo volver a conectar con la base de datos del usuario.
No es un error habitual y podría indicar diversos
problemas, desde falta de espacio en el disco hasta los
permisos de usuario del sistema operativo.
Corrija los problemas externos y vuelva a
ejecutar Kestrova.</translation>
    </message>
    <message>
        <source>Could not access the user database.
The database could be corrupted
or is read-only.</source>
        <translation>No se pudo acceder a la base de datos del usuario.
La base de datos podría estar dañada
o ser de solo lectura.</translation>
    </message>
    <message>
        <source>Could not write user Personal Info in the database - 
This is not a usual error and could indicate a variety
of problems ranging from space on your hard disk or user 
permissions in your operating system.
Please rectify any external problems and try running
Kestrova again.</source>
        <translation>No se pudieron escribir los datos personales en la base de datos -
No es un error habitual y podría indicar diversos
problemas, desde falta de espacio en el disco hasta los
permisos de usuario del sistema operativo.
Corrija los problemas externos y vuelva a
ejecutar Kestrova.</translation>
    </message>
    <message>
        <source>Error - could not delete records.</source>
        <translation>Error: no se pudieron eliminar los registros.</translation>
    </message>
    <message>
        <source>Could not open body state history file. </source>
        <translation>No se pudo abrir el archivo del historial de estado corporal.</translation>
    </message>
    <message>
        <source>Could not write body state history info in the database - 
This is not a usual error and could indicate a variety
of problems ranging from space on your hard disk or user 
permissions in your operating system.
Please rectify any external problems and try running
Kestrova again.</source>
        <translation>No se pudo escribir el historial de estado corporal en la base de datos -
No es un error habitual y podría indicar diversos
problemas, desde falta de espacio en el disco hasta los
permisos de usuario del sistema operativo.
Corrija los problemas externos y vuelva a
ejecutar Kestrova.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>El nombre de usuario no puede estar vacío.</translation>
    </message>
    <message>
        <source>User name already exists - 
Please choose another name.</source>
        <translation>El nombre de usuario ya existe -
Elija otro nombre.</translation>
    </message>
    <message>
        <source>User name invalid - 
Best to use only letters, numbers and spaces.
If the problem persists, this could indicate
a possible problem with user permissions in
your operating system, or a full hard disk.</source>
        <translation>Nombre de usuario no válido -
Es mejor usar solo letras, números y espacios.
Si el problema persiste, podría indicar
un problema con los permisos de usuario del
sistema operativo o un disco lleno.</translation>
    </message>
    <message>
        <source>New folder name cannot be empty.</source>
        <translation>El nombre de la nueva carpeta no puede estar vacío.</translation>
    </message>
    <message>
        <source>Could not create new folder 
Best to use only letters, numbers and spaces.
If the problem persists, this could indicate
a possible problem with user permissions in
your operating system, or a full hard disk.</source>
        <translation>No se pudo crear la nueva carpeta.
Es mejor usar solo letras, números y espacios.
Si el problema persiste, podría indicar
un problema con los permisos de usuario del
sistema operativo o un disco lleno.</translation>
    </message>
    <message>
        <source>The root folder cannot be removed.</source>
        <translation>No se puede eliminar la carpeta raíz.</translation>
    </message>
    <message>
        <source>Invalid entry - must be less than 12.</source>
        <translation>Entrada no válida: debe ser menor que 12.</translation>
    </message>
    <message>
        <source>Invalid entry - value too high.</source>
        <translation>Entrada no válida: valor demasiado alto.</translation>
    </message>
    <message>
        <source>Current user weight and/or age is zero - body fat calculation
equations require your gender, body weight and age for correct
execution.

Please enter your current body weight and/or age by clicking the
&lt;My Body&gt; button on the Main Console, and thereafter click 
&lt;View or Modify User Profile&gt;. </source>
        <translation>El peso y/o la edad actuales del usuario son cero. Las ecuaciones
de grasa corporal necesitan su sexo, su peso corporal y su edad
para calcularse correctamente.

Introduzca su peso corporal y/o su edad actuales haciendo clic en el
botón &lt;My Body&gt; de la consola principal y, a continuación, en
&lt;View or Modify User Profile&gt;.</translation>
    </message>
    <message>
        <source>Could not open energy table - 
The database could be corrupted.</source>
        <translation>No se pudo abrir la tabla de energía -
La base de datos podría estar dañada.</translation>
    </message>
    <message>
        <source>Current user weight is zero - energy expenditure is
proportional to user weight and Kestrova needs your
correct body weight to calculate and display energy
expenditure values.

Please enter your current body weight by clicking the
&lt;My Body&gt; button on the Main Console, and thereafter 
click &lt;View or Modify User Profile&gt;.</source>
        <translation>El peso actual del usuario es cero. El gasto energético es
proporcional al peso del usuario y Kestrova necesita su
peso corporal correcto para calcular y mostrar los
valores de gasto energético.

Introduzca su peso corporal actual haciendo clic en el
botón &lt;My Body&gt; de la consola principal y, a continuación,
en &lt;View or Modify User Profile&gt;.</translation>
    </message>
    <message>
        <source>Could not connect to the web site.
Please check your Internet connection, web 
browser and system setup.</source>
        <translation>No se pudo conectar con el sitio web.
Compruebe su conexión a Internet, su navegador
y la configuración del sistema.</translation>
    </message>
    <message>
        <source>Could not access the user database.
The database could be corrupted
or is set to read-only.</source>
        <translation>No se pudo acceder a la base de datos del usuario.
La base de datos podría estar dañada
o configurada como de solo lectura.</translation>
    </message>
    <message>
        <source>There is already an Exercise Program with the 
descriptive name {name}
in existence - 

Please choose another name.</source>
        <translation>Ya existe un programa de ejercicio con
el nombre descriptivo {name} -

Elija otro nombre.</translation>
    </message>
    <message>
        <source>Exercise Program {program}
successfully created!</source>
        <translation>Programa de ejercicio {program}
creado correctamente.</translation>
    </message>
    <message>
        <source>Exercise Program {program}
successfully renamed to {name}.

Do you wish to rename another Exercise Program?</source>
        <translation>Programa de ejercicio {program}
renombrado correctamente como {name}.

¿Desea renombrar otro programa de ejercicio?</translation>
    </message>
    <message>
        <source>Exercise Program {program}
successfully copied to {name}.

Do you wish to copy another Exercise Program?</source>
        <translation>Programa de ejercicio {program}
copiado correctamente en {name}.

¿Desea copiar otro programa de ejercicio?</translation>
    </message>
    <message>
        <source>The day {day}
in Exercise Program {program}
does not contain any exercises.

There is nothing to copy.</source>
        <translation>El día {day}
del programa de ejercicio {program}
no contiene ningún ejercicio.

No hay nada que copiar.</translation>
    </message>
    <message>
        <source>{day}
of Exercise Program {program}
successfully copied to {targetDay}
in Exercise Program {target}.

Do you wish to copy another day?</source>
        <translation>{day}
del programa de ejercicio {program}
copiado correctamente en {targetDay}
del programa de ejercicio {target}.

¿Desea copiar otro día?</translation>
    </message>
    <message>
        <source>Exercise Program {program}
will be permanently deleted. There is no undo afterwards.

Are you sure you want to do this?</source>
        <translation>El programa de ejercicio {program}
se eliminará definitivamente. No se podrá deshacer.

¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <source>Exercise Program {program}
successfully deleted. 

Do you wish to delete another Exercise Program?</source>
        <translation>Programa de ejercicio {program}
eliminado correctamente.

¿Desea eliminar otro programa de ejercicio?</translation>
    </message>
    <message>
        <source>--- The Exercise description is empty
</source>
        <translation>--- La descripción del ejercicio está vacía
</translation>
    </message>
    <message>
        <source>--- Minimum Sets exceed Maximum Sets   
</source>
        <translation>--- Las series mínimas superan las series máximas
</translation>
    </message>
    <message>
        <source>--- Minimum Reps exceed Maximum Reps   
</source>
        <translation>--- Las repeticiones mínimas superan las máximas
</translation>
    </message>
    <message>
        <source>This exercise cannot be saved because:    
{reasons}
Please correct before continuing.   </source>
        <translation>Este ejercicio no se puede guardar porque:
{reasons}
Corríjalo antes de continuar.</translation>
    </message>
    <message>
        <source>The currently selected exercise will be removed from
the list for {day}.

Are you sure you want to do this?</source>
        <translation>El ejercicio seleccionado se quitará de
la lista de {day}.

¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <source>All the exercises will be removed from
the list for {day}, clearing the list.

Are you sure you want to do this?</source>
        <translation>Se quitarán todos los ejercicios de
la lista de {day} y la lista quedará vacía.

¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <source>The Exercise Program has also been updated.
</source>
        <translation>También se ha actualizado el programa de ejercicio.
</translation>
    </message>
    <message>
        <source>Currently selected exercise added to
exercise history records for {date}.
{updated}
The next exercise in the daily sequence has 
automatically been selected to be recorded next.</source>
        <translation>El ejercicio seleccionado se ha añadido al
historial de ejercicio del {date}.
{updated}
Se ha seleccionado automáticamente el siguiente
ejercicio de la secuencia diaria para registrarlo.</translation>
    </message>
    <message>
        <source>Currently selected exercise added to
exercise history records for {date}.
{updated}
You have recorded the last exercise in the daily 
exercise sequence for {day}.

Do you wish to exit this recording session now?</source>
        <translation>El ejercicio seleccionado se ha añadido al
historial de ejercicio del {date}.
{updated}
Ha registrado el último ejercicio de la secuencia
diaria de {day}.

¿Desea terminar ahora esta sesión de registro?</translation>
    </message>
    <message>
        <source>User {user}
has been successfully copied to
{name}.

Do you wish to copy another user?</source>
        <translation>El usuario {user}
se ha copiado correctamente en
{name}.

¿Desea copiar otro usuario?</translation>
    </message>
    <message>
        <source>User  {user}
will be permanently deleted.

All information including:
      Personal Profile Details
      Customized Food List
      Recipes
      Meal Plans
      Exercise Plans
      Intake history
      Body state history and
      Exercise history
for this user will be erased.

Are you sure you want to do this?</source>
        <translation>El usuario {user}
se eliminará definitivamente.

Toda la información, incluidos:
      Datos del perfil personal
      Lista personalizada de alimentos
      Recetas
      Planes de comidas
      Planes de ejercicio
      Historial de ingesta
      Historial de estado corporal e
      Historial de ejercicio
de este usuario se borrará.

¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <source>Folder name already exists in
{folder}.

Please choose another name.</source>
        <translation>Ya existe una carpeta con ese nombre en
{folder}.

Elija otro nombre.</translation>
    </message>
    <message>
        <source>Could not delete user  {user} -
This could indicate a possible problem with 
user permissions in your operating system.</source>
        <translation>No se pudo eliminar el usuario {user} -
Podría deberse a un problema con los
permisos de usuario del sistema operativo.</translation>
    </message>
    <message>
        <source>User {user}
has been successfully deleted.

Do you wish to delete another user?</source>
        <translation>El usuario {user}
se ha eliminado correctamente.

¿Desea eliminar otro usuario?</translation>
    </message>
    <message>
        <source>Default user file location set to
{folder}.</source>
        <translation>Ubicación predeterminada de los archivos de usuario:
{folder}.</translation>
    </message>
    <message>
        <source>The selected folder
{folder}
will be deleted only if it is empty - 

Do you want to proceed?</source>
        <translation>La carpeta seleccionada
{folder}
solo se eliminará si está vacía -

¿Desea continuar?</translation>
    </message>
    <message>
        <source>Folder not empty, or
operating system permission refusal.

Cannot delete
{folder}.</source>
        <translation>La carpeta no está vacía, o el
sistema operativo denegó el permiso.

No se puede eliminar
{folder}.</translation>
    </message>
    <message>
        <source>Could not open intake history file. </source>
        <translation>No se pudo abrir el archivo del historial de ingesta.</translation>
    </message>
    <message>
        <source>Could not write intake history info in the database - 
This is not a usual error and could indicate a variety
of problems ranging from space on your hard disk or user 
permissions in your operating system.
Please rectify any external problems and try running
Kestrova again.</source>
        <translation>No se pudo escribir el historial de ingesta en la base de datos -
No es un error habitual y podría indicar diversos
problemas, desde falta de espacio en el disco hasta los
permisos de usuario del sistema operativo.
Corrija los problemas externos y vuelva a
ejecutar Kestrova.</translation>
    </message>
    <message>
        <source>Could not write intake history info to the table - 
This is not a usual error and could indicate a variety
of problems ranging from space on your hard disk or user 
permissions in your operating system.
Please rectify any external problems and try running
Kestrova again.</source>
        <translation>No se pudo escribir el historial de ingesta en la tabla -
No es un error habitual y podría indicar diversos
problemas, desde falta de espacio en el disco hasta los
permisos de usuario del sistema operativo.
Corrija los problemas externos y vuelva a
ejecutar Kestrova.</translation>
    </message>
    <message>
        <source>Currently selected food item added to
intake history records for {date}.</source>
        <translation>El alimento seleccionado se ha añadido al
historial de ingesta del {date}.</translation>
    </message>
    <message>
        <source>Currently selected meal item added to
intake history records for {date}.</source>
        <translation>El elemento de comida seleccionado se ha añadido al
historial de ingesta del {date}.</translation>
    </message>
    <message>
        <source>The meal {meal}
in meal plan {plan}
does not contain any food items.

There is nothing to record.</source>
        <translation>La comida {meal}
del plan de comidas {plan}
no contiene ningún alimento.

No hay nada que registrar.</translation>
    </message>
    <message>
        <source>Currently selected meal added to
intake history records for {date}.</source>
        <translation>La comida seleccionada se ha añadido al
historial de ingesta del {date}.</translation>
    </message>
    <message>
        <source>There is no intake recorded for {date}.

There is nothing to record.</source>
        <translation>No hay ingesta registrada el {date}.

No hay nada que registrar.</translation>
    </message>
    <message>
        <source>Could not delete intake history entries in the database.</source>
        <translation>No se pudieron eliminar las entradas del historial de ingesta en la base de datos.</translation>
    </message>
    <message>
        <source>Could not delete intake history entry in the database.</source>
        <translation>No se pudo eliminar la entrada del historial de ingesta en la base de datos.</translation>
    </message>
    <message>
        <source>Last meal entries removed from 
intake history records.</source>
        <translation>Últimas entradas de la comida eliminadas
del historial de ingesta.</translation>
    </message>
    <message>
        <source>Last copied entries removed from 
intake history records.</source>
        <translation>Últimas entradas copiadas eliminadas
del historial de ingesta.</translation>
    </message>
    <message>
        <source>Last entry removed from 
intake history records.</source>
        <translation>Última entrada eliminada
del historial de ingesta.</translation>
    </message>
    <message>
        <source>{count} intake item will be copied to {date}.</source>
        <translation>Se copiará {count} elemento de ingesta al {date}.</translation>
    </message>
    <message>
        <source>{count} intake items will be copied to {date}.</source>
        <translation>Se copiarán {count} elementos de ingesta al {date}.</translation>
    </message>
    <message>
        <source>{count} intake item was copied to {date}.</source>
        <translation>Se ha copiado {count} elemento de ingesta al {date}.</translation>
    </message>
    <message>
        <source>{count} intake items were copied to {date}.</source>
        <translation>Se han copiado {count} elementos de ingesta al {date}.</translation>
    </message>
    <message>
        <source>Could not open meal plan records. </source>
        <translation>No se pudieron abrir los registros del plan de comidas.</translation>
    </message>
    <message>
        <source>Could not write food item to the meal plan table - 
This is not a usual error and could indicate a variety
of problems ranging from space on your hard disk or user 
permissions in your operating system.
Please rectify any external problems and try running
Kestrova again.</source>
        <translation>No se pudo escribir el alimento en la tabla del plan de comidas -
No es un error habitual y podría indicar diversos
problemas, desde falta de espacio en el disco hasta los
permisos de usuario del sistema operativo.
Corrija los problemas externos y vuelva a
ejecutar Kestrova.</translation>
    </message>
    <message>
        <source>Currently selected food item 
added to {meal}
in  {plan}.</source>
        <translation>El alimento seleccionado se ha
añadido a {meal}
en {plan}.</translation>
    </message>
    <message>
        <source>The currently selected meal item will be deleted
from the Meal {meal} on  {plan}.

Are you sure you want to do this?</source>
        <translation>El elemento de comida seleccionado se eliminará
de la comida {meal} de {plan}.

¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <source>Could not delete the meal item.
The user file could be read-only - 
(Maybe copied from CD?).</source>
        <translation>No se pudo eliminar el elemento de comida.
El archivo de usuario podría ser de solo lectura -
(¿copiado quizá de un CD?).</translation>
    </message>
    <message>
        <source>All meal item entries will be deleted
from the Meal {meal} on  {plan}.

Are you sure you want to do this?</source>
        <translation>Se eliminarán todos los elementos
de la comida {meal} de {plan}.

¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <source>Could not delete the meal items.
The user file could be read-only - 
(Maybe copied from CD?).</source>
        <translation>No se pudieron eliminar los elementos de comida.
El archivo de usuario podría ser de solo lectura -
(¿copiado quizá de un CD?).</translation>
    </message>
    <message>
        <source>You cannot copy the same meal in 
one daily meal plan onto itself.</source>
        <translation>No se puede copiar una comida de un plan
de comidas diario sobre sí misma.</translation>
    </message>
    <message>
        <source>The meal {meal}
in meal plan {plan}
does not contain any food items.

There is nothing to copy.</source>
        <translation>La comida {meal}
del plan de comidas {plan}
no contiene ningún alimento.

No hay nada que copiar.</translation>
    </message>
    <message>
        <source>Could not copy the meal - 
The user file may be corrupted.</source>
        <translation>No se pudo copiar la comida -
El archivo de usuario podría estar dañado.</translation>
    </message>
    <message>
        <source>Meal {meal}
of meal plan {plan}
successfully copied to meal {targetMeal}
in meal plan {targetPlan}.

Do you wish to copy another meal?</source>
        <translation>La comida {meal}
del plan de comidas {plan}
se ha copiado correctamente en la comida {targetMeal}
del plan de comidas {targetPlan}.

¿Desea copiar otra comida?</translation>
    </message>
    <message>
        <source>Could not open recipe records. </source>
        <translation>No se pudieron abrir los registros de recetas.</translation>
    </message>
    <message>
        <source>Could not write food item in the recipe table - 
This is not a usual error and could indicate a variety
of problems ranging from space on your hard disk or user 
permissions in your operating system.
Please rectify any external problems and try running
Kestrova again.</source>
        <translation>No se pudo escribir el alimento en la tabla de recetas -
No es un error habitual y podría indicar diversos
problemas, desde falta de espacio en el disco hasta los
permisos de usuario del sistema operativo.
Corrija los problemas externos y vuelva a
ejecutar Kestrova.</translation>
    </message>
    <message>
        <source>Currently selected food item 
added to recipe.</source>
        <translation>El alimento seleccionado se ha
añadido a la receta.</translation>
    </message>
    <message>
        <source>The currently selected ingredient will be
removed from {recipe}.

Are you sure you want to do this?</source>
        <translation>El ingrediente seleccionado se
quitará de {recipe}.

¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <source>Could not delete the ingredient.
The user file could be read-only - 
(Maybe copied from CD?).</source>
        <translation>No se pudo eliminar el ingrediente.
El archivo de usuario podría ser de solo lectura -
(¿copiado quizá de un CD?).</translation>
    </message>
    <message>
        <source>All ingredients will be removed
from {recipe}.

Are you sure you want to do this?</source>
        <translation>Se quitarán todos los ingredientes
de {recipe}.

¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <source>Could not delete the ingredients.
The user file could be read-only - 
(Maybe copied from CD?).</source>
        <translation>No se pudieron eliminar los ingredientes.
El archivo de usuario podría ser de solo lectura -
(¿copiado quizá de un CD?).</translation>
    </message>
    <message>
        <source>Could not combine the food items.</source>
        <translation>No se pudieron combinar los alimentos.</translation>
    </message>
    <message>
        <source>--- Food Description cannot be empty
</source>
        <translation>--- La descripción del alimento no puede estar vacía
</translation>
    </message>
    <message>
        <source>--- Portion Unit cannot be empty
</source>
        <translation>--- La unidad de porción no puede estar vacía
</translation>
    </message>
    <message>
        <source>--- Portion Weight cannot be zero
</source>
        <translation>--- El peso de la porción no puede ser cero
</translation>
    </message>
    <message>
        <source>This entry cannot be saved because:

{reasons}

Please enter the appropriate information.</source>
        <translation>Esta entrada no se puede guardar porque:

{reasons}

Introduzca la información adecuada.</translation>
    </message>
    <message>
        <source>Could not access the recipe ingredients.</source>
        <translation>No se pudo acceder a los ingredientes de la receta.</translation>
    </message>
    <message>
        <source>Could not save recipe. </source>
        <translation>No se pudo guardar la receta.</translation>
    </message>
    <message>
        <source>--- Combined values for macro-nutrients 
    expressed in grams per 100g sample
    cannot exceed a total of 100g.
</source>
        <translation>--- La suma de los macronutrientes,
    expresados en gramos por cada 100 g de muestra,
    no puede superar los 100 g.
</translation>
    </message>
    <message>
        <source>--- Food weight per Portion Unit cannot be zero
</source>
        <translation>--- El peso del alimento por unidad de porción no puede ser cero
</translation>
    </message>
    <message>
        <source>You have selected {count} food items in the list to be
permanently deleted. There is no undo afterwards.

Are you sure you want to do this?</source>
        <translation>Ha seleccionado {count} alimentos de la lista para
eliminarlos definitivamente. No se podrá deshacer.

¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <source>{count} Food items successfully deleted.
Do you wish to delete more food items?</source>
        <translation>{count} alimentos eliminados correctamente.
¿Desea eliminar más alimentos?</translation>
    </message>
    <message>
        <source>Could not access the recipe information - 
The user file may be corrupted.</source>
        <translation>No se pudo acceder a la información de las recetas -
El archivo de usuario podría estar dañado.</translation>
    </message>
    <message>
        <source>The list is empty - there are no recipes in this user file.</source>
        <translation>La lista está vacía: no hay recetas en este archivo de usuario.</translation>
    </message>
    <message>
        <source>The recipe name cannot be empty.</source>
        <translation>El nombre de la receta no puede estar vacío.</translation>
    </message>
    <message>
        <source>The copied recipe name cannot be empty.</source>
        <translation>El nombre de la receta copiada no puede estar vacío.</translation>
    </message>
    <message>
        <source>The new recipe name cannot be empty.</source>
        <translation>El nuevo nombre de la receta no puede estar vacío.</translation>
    </message>
    <message>
        <source>Could not copy the recipe - 
The user file may be corrupted.</source>
        <translation>No se pudo copiar la receta -
El archivo de usuario podría estar dañado.</translation>
    </message>
    <message>
        <source>Could not open recipe table. </source>
        <translation>No se pudo abrir la tabla de recetas.</translation>
    </message>
    <message>
        <source>Could not save the modified ingredient - 
The user file could be read-only
or the disk may be full.</source>
        <translation>No se pudo guardar el ingrediente modificado -
El archivo de usuario podría ser de solo lectura
o el disco podría estar lleno.</translation>
    </message>
    <message>
        <source>There is already a recipe with the 
descriptive name {name}
in existence - 

Please choose another name.</source>
        <translation>Ya existe una receta con el
nombre descriptivo {name} -

Elija otro nombre.</translation>
    </message>
    <message>
        <source>Recipe {name}
successfully created!</source>
        <translation>Receta {name}
creada correctamente.</translation>
    </message>
    <message>
        <source>Recipe {source}
successfully copied to {name}.

Do you wish to copy another recipe?</source>
        <translation>Receta {source}
copiada correctamente en {name}.

¿Desea copiar otra receta?</translation>
    </message>
    <message>
        <source>Recipe {source}
successfully renamed to {name}.

Do you wish to rename another recipe?</source>
        <translation>Receta {source}
renombrada correctamente como {name}.

¿Desea renombrar otra receta?</translation>
    </message>
    <message>
        <source>Recipe {name}
will be permanently deleted. There is no undo afterwards.

Are you sure you want to do this?</source>
        <translation>La receta {name}
se eliminará definitivamente. No se podrá deshacer.

¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <source>Recipe {name}
successfully deleted. 

Do you wish to delete another recipe?</source>
        <translation>Receta {name}
eliminada correctamente.

¿Desea eliminar otra receta?</translation>
    </message>
    <message>
        <source>Could not access the meal plan information - 
The user file may be corrupted.</source>
        <translation>No se pudo acceder a la información de los planes de comidas -
El archivo de usuario podría estar dañado.</translation>
    </message>
    <message>
        <source>The list is empty - there are no daily meal plans in this user file.</source>
        <translation>La lista está vacía: no hay planes de comidas diarios en este archivo de usuario.</translation>
    </message>
    <message>
        <source>The meal plan name cannot be empty.</source>
        <translation>El nombre del plan de comidas no puede estar vacío.</translation>
    </message>
    <message>
        <source>The copied meal plan name cannot be empty.</source>
        <translation>El nombre del plan de comidas copiado no puede estar vacío.</translation>
    </message>
    <message>
        <source>The new meal plan name cannot be empty.</source>
        <translation>El nuevo nombre del plan de comidas no puede estar vacío.</translation>
    </message>
    <message>
        <source>Could not save the modified food item - 
The user file could be read-only
or the disk may be full.</source>
        <translation>No se pudo guardar el alimento modificado -
El archivo de usuario podría ser de solo lectura
o el disco podría estar lleno.</translation>
    </message>
    <message>
        <source>There is already a meal plan with the 
descriptive name {name}
in existence - 

Please choose another name.</source>
        <translation>Ya existe un plan de comidas con el
nombre descriptivo {name} -

Elija otro nombre.</translation>
    </message>
    <message>
        <source>Meal Plan {name}
successfully created!</source>
        <translation>Plan de comidas {name}
creado correctamente.</translation>
    </message>
    <message>
        <source>Meal Plan {source}
successfully copied to {name}.

Do you wish to copy another meal plan?</source>
        <translation>Plan de comidas {source}
copiado correctamente en {name}.

¿Desea copiar otro plan de comidas?</translation>
    </message>
    <message>
        <source>Meal Plan {source}
successfully renamed to {name}.

Do you wish to rename another meal plan?</source>
        <translation>Plan de comidas {source}
renombrado correctamente como {name}.

¿Desea renombrar otro plan de comidas?</translation>
    </message>
    <message>
        <source>Meal Plan {name}
will be permanently deleted. There is no undo afterwards.

Are you sure you want to do this?</source>
        <translation>El plan de comidas {name}
se eliminará definitivamente. No se podrá deshacer.

¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <source>Meal Plan {name}
successfully deleted. 

Do you wish to delete another meal plan?</source>
        <translation>Plan de comidas {name}
eliminado correctamente.

¿Desea eliminar otro plan de comidas?</translation>
    </message>
</context>
</TS>
