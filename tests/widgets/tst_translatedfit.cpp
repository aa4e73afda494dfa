// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every language's texts fit the controls the English layout gives them: a status text longer
// than the status box would scroll its beginning out of sight, a label wider than its place is
// cut, a button caption touches its edges. English, the layout's own, is the first row. The test
// runs at 1x and, as tst_translatedfit_2x, at QT_SCALE_FACTOR=2, where the faces are drawn
// unhinted and so are a little wider or narrower than at 1x.
#include "board/playmode.h"
#include "flow/ui/form1.h"
#include "fakes/windowfixture.h"
#include "referee/recordfile.h"
#include "referee/ui/form2.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTranslator>

#include <algorithm>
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

// And those of the Play menu's modes: the choice of a mode, and two players' toss and turns.
QStringList playModeStatusTexts()
{
    QStringList texts;
    for (PlayMode mode : {PlayMode::Computer, PlayMode::EasyComputer, PlayMode::UnbeatableComputer, PlayMode::TwoPlayers})
        texts << playtext::modeChosen(mode);
    for (Piece piece : {Piece::Ball, Piece::Tube})
        texts << playtext::tossWon(piece) << playtext::toMove(piece);
    return texts;
}

// The room a panel gives its caption, a pixel inside its raised edge: a caption wider than that
// is drawn squeezed, its letters narrowed to fit.
int panelRoom(const QLabel *panel)
{
    return panel->contentsRect().width() - 2;
}

// A squeeze the eye does not see: the English "Status Messages:" itself is drawn at 98 % in the
// design's faces, while a caption at 86 % reads as a different, cramped face.
constexpr int LeastStretch = 95;

// The stretch in percent a panel draws its caption at: 100 when it fits.
int captionStretch(const QLabel *panel)
{
    const int needed = panel->fontMetrics().horizontalAdvance(panel->text());
    return needed > panelRoom(panel) ? panelRoom(panel) * 100 / needed : 100;
}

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
        QVERIFY(m_translator->load(QStringLiteral("zorvane_") + language, QStringLiteral(ZV_QM_DIR)));
        QVERIFY(QCoreApplication::installTranslator(m_translator.get()));
    }
    test::WindowFixture window;
    // The second run is at twice the scale, as its name says: it must really be.
    const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    QCOMPARE(window.form.devicePixelRatioF(), scale);
    QStringList problems;

    auto *status = window.control<QLineEdit>("txtMessage");
    const QFontMetrics statusMetrics(status->font(), status);
    QStringList statusTexts = playModeStatusTexts();
    for (const auto &[context, text] : StatusTexts)
        statusTexts << QCoreApplication::translate(context, text);
    QCOMPARE(statusTexts.size(), 13);
    int widest = 0;
    for (const QString &shown : statusTexts) {
        widest = std::max(widest, statusMetrics.horizontalAdvance(shown));
        if (statusMetrics.horizontalAdvance(shown) > lineEditRoom(status))
            problems << QStringLiteral("status box (%1 px): \"%2\" is %3 px")
                            .arg(lineEditRoom(status))
                            .arg(shown)
                            .arg(statusMetrics.horizontalAdvance(shown));
    }
    qInfo("at %gx the widest status text is %d px of the box's %d", scale, widest, lineEditRoom(status));
    // The panels' captions over the status box, the scores and the piece chooser.
    for (const char *name : {"SSPanel5", "SSPanel3", "SSPanel1"}) {
        auto *panel = window.control<QLabel>(name);
        qInfo("at %gx %s is drawn at %d %%", scale, name, captionStretch(panel));
        if (captionStretch(panel) < LeastStretch)
            problems << QStringLiteral("%1 (%2 px): \"%3\" is squeezed to %4 %").arg(QLatin1String(name))
                            .arg(panelRoom(panel)).arg(panel->text()).arg(captionStretch(panel));
    }
    for (const char *name : {"SSCommand1", "SSCommand2"}) {
        auto *button = window.control<QPushButton>(name);
        const int wide = button->fontMetrics().horizontalAdvance(button->text());
        if (wide > button->width() - 8)
            problems << QStringLiteral("%1 (%2 px): \"%3\" is %4 px").arg(QLatin1String(name)).arg(button->width())
                            .arg(button->text()).arg(wide);
    }

    // The dialog's labels, and its panels with the longest time the clock can reach and a
    // record whose winner gave no name, shown in the language.
    for (const Record &record : {Record{Currency::fromTicks(13), QStringLiteral("12-19-1996"), QStringLiteral("Ann")},
                                 Record{Currency::fromTicks(32767), QStringLiteral("12-19-1996"), QStringLiteral("Anonymous")},
                                 Record{Currency::fromTicks(4), QStringLiteral("12-19-1996"), QStringLiteral("Anonymous")}}) {
        const Form2 *dialog = new Form2(record);
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            const bool panel = label->objectName().startsWith(QLatin1String("SSPanel"));
            if (!label->objectName().startsWith(QLatin1String("Label")) && !panel)
                continue;
            const int wide = label->fontMetrics().horizontalAdvance(label->text());
            if (panel ? captionStretch(label) < LeastStretch : wide > label->width())
                problems << QStringLiteral("Best Record %1 (%2 px): \"%3\" is %4 px").arg(label->objectName())
                                .arg(panel ? panelRoom(label) : label->width()).arg(label->text()).arg(wide);
        }
        delete dialog;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestTranslatedFit)
#include "tst_translatedfit.moc"
