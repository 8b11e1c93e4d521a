// Core messages on the screen in Spanish: the compiled catalogue loaded with QTranslator, each
// template translated and then its arguments filled in, names left as typed.

#include "base/MessageCatalogue.h"
#include "exercise/Planner.h"
#include "gui/common/CoreText.h"
#include "gui/common/MessageBox.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

using namespace kestrova;
namespace t = base::text;

// A test class holding one Spanish translator, loaded once and installed only around each
// translation, so the English case and the other steps see no translation.
class CoreTextTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The whole run stops here if the compiled Spanish catalogue is missing from the program
        // folder's translations, since every Spanish row depends on it.
        QVERIFY2(spanish_.load(QStringLiteral(KESTROVA_PROGRAM_DIR "/translations/kestrova_core_es.qm")),
                 "the Spanish catalogue was not built");
    }

    void englishWithoutATranslation() {
        // The arguments go in by name, and with no translator installed coreText must give exactly
        // the message's own English rendering.
        const base::Message m(t::kProgramCopiedQuestion, {{"program", "LEGS"}, {"name", "LEGS 2"}});
        QCOMPARE(gui::coreText(m), QString::fromStdString(m.english()));
    }

    void spanishMessages_data() {
        // Each row holds an index into the message vector built in spanishMessages and the text
        // expected for it, so the row order and that vector's order must match.
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("spanish");
        // The program argument "PIERNAS {name}" comes out literally with its braces kept, so
        // arguments are filled in only after the template is translated.
        QTest::newRow("two names") << 0
                                   << QStringLiteral("Programa de ejercicio PIERNAS {name}\ncopiado correctamente en "
                                                     "LEGS 2.\n\n¿Desea copiar otro programa de ejercicio?");
        // The two line texts are translated one by one and each is shown after a "--- " prefix
        // under the translated heading.
        QTest::newRow("lines of a list") << 1
                                         << QStringLiteral("Este ejercicio no se puede guardar porque:\n--- La "
                                                           "descripción del ejercicio está vacía\n--- Las series "
                                                           "mínimas superan las series máximas\n\nCorríjalo antes de "
                                                           "continuar.");
        // The "updated" argument is a list holding one message, translated and placed on its own
        // line inside the translated template.
        QTest::newRow("an optional line") << 2
                                          << QStringLiteral("El ejercicio seleccionado se ha añadido al\nhistorial "
                                                            "de ejercicio del 05 Sep 2026.\nTambién se ha actualizado "
                                                            "el programa de ejercicio.\n\nSe ha seleccionado "
                                                            "automáticamente el siguiente\nejercicio de la secuencia "
                                                            "diaria para registrarlo.");
        // A plain string equal to a catalogue text is still translated, so the lookup goes by the
        // English text itself.
        QTest::newRow("a fixed text passed as a string") << 3
                                                         << QStringLiteral("El nombre de usuario ya existe -\nElija "
                                                                           "otro nombre.");
        // A text the catalogue lacks comes back unchanged, umlaut and apostrophe included.
        QTest::newRow("a text the catalogue does not hold") << 4 << QStringLiteral("Müller's own note");
    }

    void spanishMessages() {
        QFETCH(int, which);
        QFETCH(QString, spanish);
        const std::vector<base::Message> messages{
            // A name is never translated, even one that reads like an argument.
            {t::kProgramCopiedQuestion, {{"program", "PIERNAS {name}"}, {"name", "LEGS 2"}}},
            exercise::refusalText({t::kExerciseDescriptionEmptyLine.english, t::kSetsExceedLine.english}),
            base::Message(t::kExerciseRecordedNext, {{"date", "05 Sep 2026"}})
                .arg("updated", std::vector<base::Message>{t::kProgramAlsoUpdatedLine}),
            base::Message(std::string(t::kUserExistsWarning.english)),
            base::Message(std::string("Müller's own note")),
        };
        QCoreApplication::installTranslator(&spanish_);
        // The translator is removed before the comparison, so a failed comparison cannot leave
        // Spanish installed for later cases.
        const QString shown = gui::coreText(messages.at(static_cast<std::size_t>(which)));
        QCoreApplication::removeTranslator(&spanish_);
        QCOMPARE(shown, spanish);
    }

    // The message boxes of core operations show the translation, whichever way the text came.
    void boxesShowTheTranslation() {
        // Test mode is switched on so that shownTexts can be compared below, and it is switched
        // off again at the end.
        gui::MessageBox::setTestMode(true);
        QCoreApplication::installTranslator(&spanish_);
        gui::BoxMessages box;
        // The box is driven through its base::Messages interface, the same way core operations
        // report.
        base::Messages& messages = box;
        // The two warnings pass the same kind of text once as a std::string and once as the
        // catalogue entry's english field.
        messages.warn(std::string(t::kEmptyUserNameWarning.english));
        messages.warn(t::kEmptyRecipeNameWarning.english);
        messages.inform(base::Message(t::kRecipeCreated, {{"name", "SOPA"}}));
        QCoreApplication::removeTranslator(&spanish_);
        QCOMPARE(gui::MessageBox::shownTexts(),
                 (QStringList{QStringLiteral("El nombre de usuario no puede estar vacío."),
                              QStringLiteral("El nombre de la receta no puede estar vacío."),
                              QStringLiteral("Receta SOPA\ncreada correctamente.")}));
        gui::MessageBox::setTestMode(false);
    }

private:
    QTranslator spanish_;
};

// QTEST_MAIN supplies main, and the .moc include supplies the meta-object code that the slots
// need.
QTEST_MAIN(CoreTextTest)
#include "core_text_test.moc"
