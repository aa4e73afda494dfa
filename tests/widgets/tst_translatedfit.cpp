// Every language's texts fit the controls the English layout gives them: a status text longer
// than the status box would scroll its beginning out of sight, a label wider than its place is
// cut, a button caption touches its edges. English, the layout's own, is the first row.
#include "board/window/form1.h"
#include "fakes/windowfixture.h"
#include "referee/recordfile.h"
#include "referee/ui/form2.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace zv;

namespace {

// The texts the status box shows, by their translation context.
const std::pair<const char *, const char *> StatusTexts[] = {
    {"zv::GameFlow", "Pick the PIECE you want to use in this game"},
    {"zv::GameFlow", "You won the coin toss. Ok start the game. Click in the spot you wish."},
    {"zv::GameFlow", "The CPU won the coin toss. I will start this time."},
    {"zv::Referee", "Nobody won this game, you are playing good"},
    {"zv::BestRecord", "Wow you have destroyed the World Record"},
};

// The room a line edit gives its text: its contents less Qt's margin of two pixels each side.
int lineEditRoom(QLineEdit *edit)
{
    QStyleOptionFrame option;
    // Fills in the state, font and direction from the widget; the next two assignments then set
    // what a line edit measures differently.
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    // An edit without a frame gets a line width of 0, so the style takes nothing off for a border.
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // With contents 200 wide and no text margins, 196 pixels remain for the text.
    return contents.width() - margins.left() - margins.right() - 4;
}

} // namespace

class TestTranslatedFit : public QObject
{
    Q_OBJECT

private slots:
    // Run by Qt Test after every row, even a failed one, so a language cannot leak into the next.
    void cleanup();
    void textsFitTheirControls_data();
    void textsFitTheirControls();

private:
    // A member and not a local, because a failed check returns from the test early and the
    // translator still has to be removed.
    std::unique_ptr<QTranslator> m_translator;
};

void TestTranslatedFit::cleanup()
{
    // Null after the English row. The translator is taken out of the application before it is
    // destroyed.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

void TestTranslatedFit::textsFitTheirControls_data()
{
    QTest::addColumn<QString>("language");
    // The empty language means that no translator is loaded and the source texts are measured.
    QTest::newRow("English") << QString();
    // Each code serves both as the row's name and as the end of the file name, so "de" loads
    // "zorvane_de".
    for (const char *language : {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestTranslatedFit::textsFitTheirControls()
{
    QFETCH(QString, language);
    if (!language.isEmpty()) {
        m_translator = std::make_unique<QTranslator>();
        // A missing file fails the row; without this check the English texts would be measured and
        // would pass for the translation.
        QVERIFY(m_translator->load(QStringLiteral("zorvane_") + language, QStringLiteral(ZV_QM_DIR)));
        QVERIFY(QCoreApplication::installTranslator(m_translator.get()));
    }
    // Built after the translator is installed, so that texts set during construction are already
    // translated.
    test::WindowFixture window;
    // Collects all that does not fit, so one run reports every text and not just the first.
    QStringList problems;

    auto *status = window.control<QLineEdit>("txtMessage");
    const QFontMetrics statusMetrics(status->font());
    for (const auto &[context, text] : StatusTexts) {
        // Falls back to the English text if the language has no entry for it.
        const QString shown = QCoreApplication::translate(context, text);
        if (statusMetrics.horizontalAdvance(shown) > lineEditRoom(status))
            problems << QStringLiteral("status box (%1 px): \"%2\" is %3 px")
                            .arg(lineEditRoom(status))
                            .arg(shown)
                            .arg(statusMetrics.horizontalAdvance(shown));
    }
    for (const char *name : {"SSCommand1", "SSCommand2"}) {
        auto *button = window.control<QPushButton>(name);
        const int wide = button->fontMetrics().horizontalAdvance(button->text());
        // Leaves 8 pixels free, so a button 100 wide takes a caption of up to 92.
        if (wide > button->width() - 8)
            problems << QStringLiteral("%1 (%2 px): \"%3\" is %4 px").arg(QLatin1String(name)).arg(button->width())
                            .arg(button->text()).arg(wide);
    }

    const Form2 *dialog = new Form2(Record{Currency::fromTicks(13), QStringLiteral("12-19-1996"), QStringLiteral("Ann")});
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        // Labels with other names are passed over.
        if (!label->objectName().startsWith(QLatin1String("Label")))
            continue;
        const int wide = label->fontMetrics().horizontalAdvance(label->text());
        // A label may use its full width, with no margin taken off.
        if (wide > label->width())
            problems << QStringLiteral("Best Record %1 (%2 px): \"%3\" is %4 px").arg(label->objectName())
                            .arg(label->width()).arg(label->text()).arg(wide);
    }
    // Deleted before the final check, which returns from the function on failure and would leak
    // the dialog.
    delete dialog;
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestTranslatedFit)
#include "tst_translatedfit.moc"
