// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include "app/language.h"
#include "app/platform.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMutex>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <vector>

#ifndef ZV_VERSION
#error "ZV_VERSION must name the game's version"
#endif

namespace zv {

namespace {

const QString programName = QStringLiteral("zorvane");

// The command line is read before the application exists, so its texts are looked up in the
// game's translation directly.
QString translated(const char *source)
{
    return startUpText("zv::CommandLine", source);
}

// The options that Qt's application classes and platform plugins read from the command line
// themselves; they are accepted here and left in place for them.
void addQtOptions(QCommandLineParser &parser)
{
    const char *withValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "display",
                               "geometry", "title", "name", "visual", "qwindowgeometry", "qwindowtitle",
                               "qwindowicon", "style", "stylesheet", "session", "qmljsdebugger"};
    const char *flags[] = {"reverse", "sync", "nograb", "dograb", "widgetcount", "testability"};
    for (const char *name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// An argument echoed to the terminal: its control characters are written out as \x1b and the
// like, so that escape sequences in it neither retitle, recolour nor rewrite the terminal.
QString escapedControls(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

QString usage(const QCommandLineParser &parser)
{
    // Without an application object the parser cannot know the program's name.
    QString help = parser.helpText();
    help.replace(QStringLiteral("<executable_name>"), programName);
    // The parser's own headings, which it would translate only through an application.
    const QString usageHeading = QStringLiteral("Usage: %1 [options]").arg(programName);
    if (help.startsWith(usageHeading)) {
        help.replace(0, usageHeading.size(),
                     translated(QT_TRANSLATE_NOOP("zv::CommandLine", "Usage: %1 [options]")).arg(programName));
    }
    const QString options = translated(QT_TRANSLATE_NOOP("zv::CommandLine", "Options:"));
    help.replace(QStringLiteral("\nOptions:\n"), QLatin1Char('\n') + options + QLatin1Char('\n'));
    return help;
}

// What Qt says while the application is being created, held until it is known whether a display
// opened: passed on if it did, dropped if it did not.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QMutex heldMutex;
std::vector<HeldMessage> held;
// The platform and display the user named, for the line that says which one failed.
QString platformAsked;
QString displayAsked;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Qt's platform start-up failed: it would abort next, with advice meant for packagers.
        const bool displayPlatform = platformAsked.isEmpty() || platformAsked == QLatin1String("xcb")
                                     || platformAsked.startsWith(QLatin1String("wayland"));
        QString display = displayAsked;
        if (display.isEmpty())
            display = qEnvironmentVariable("DISPLAY");
        if (display.isEmpty())
            display = qEnvironmentVariable("WAYLAND_DISPLAY");
        QString line;
        if (!displayPlatform)
            line = translated(QT_TRANSLATE_NOOP("zv::CommandLine", "%1: cannot open a window with the platform \"%2\""))
                       .arg(programName, platformAsked);
        else if (display.isEmpty())
            line = translated(QT_TRANSLATE_NOOP("zv::CommandLine",
                                          "%1: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"))
                       .arg(programName);
        else
            line = translated(QT_TRANSLATE_NOOP("zv::CommandLine", "%1: cannot open a window on the display \"%2\""))
                       .arg(programName, display);
        std::fprintf(stderr, "%s\n", qPrintable(line));
        std::fflush(stderr);
        std::_Exit(1);
    }
    const QMutexLocker lock(&heldMutex);
    held.push_back({type, QByteArray(context.category), text});
}

// The parser's own error, in the player's language: it would translate it only through an
// application.
QString parserError(const QCommandLineParser &parser)
{
    const QString error = parser.errorText();
    const QString missing = QStringLiteral("Missing value after '");
    if (error.startsWith(missing) && error.endsWith(QLatin1String("'.")))
        return translated(QT_TRANSLATE_NOOP("zv::CommandLine", "Missing value after '%1'."))
            .arg(error.mid(missing.size(), error.size() - missing.size() - 2));
    if (parser.unknownOptionNames().size() > 1)
        return translated(QT_TRANSLATE_NOOP("zv::CommandLine", "Unknown options: %1."))
            .arg(parser.unknownOptionNames().join(QStringLiteral(", ")));
    return error;
}

// Qt names an unknown option without its dashes; the player is shown it as typed (up to a "=").
QString parseError(const QCommandLineParser &parser, const QStringList &arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() != 1)
        return parserError(parser);
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        const QString typed = argument.section(QLatin1Char('='), 0, 0);
        const qsizetype dashes = typed.startsWith(QLatin1String("--")) ? 2 : 1;
        if (typed.startsWith(QLatin1Char('-')) && QStringView(typed).mid(dashes) == unknown.first())
            return translated(QT_TRANSLATE_NOOP("zv::CommandLine", "Unknown option '%1'.")).arg(typed);
    }
    return parserError(parser);
}

} // namespace

std::optional<int> handleCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        translated(QT_TRANSLATE_NOOP("zv::CommandLine",
                               "Zorvane '97: tic-tac-toe, Ball against Tube, against the computer.\n"
                               "The best record is kept in record.dat in the folder the game is started "
                               "from.\nQt's own options, such as -platform NAME and -display NAME, are "
                               "accepted too.\nThe keys, the record file and the environment are described "
                               "in the manual page zorvane(6): man zorvane")));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  translated(QT_TRANSLATE_NOOP("zv::CommandLine", "Show this help and quit.")));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     translated(QT_TRANSLATE_NOOP("zv::CommandLine", "Show the version and quit.")));
    parser.addOption(help);
    parser.addOption(version);
    addQtOptions(parser);

    if (!parser.parse(arguments)) {
        err << programName << ": " << escapedControls(parseError(parser, arguments)) << '\n' << usage(parser);
        err.flush();
        return 2;
    }
    if (parser.isSet(help)) {
        out << usage(parser);
        out.flush();
        return 0;
    }
    if (parser.isSet(version)) {
        out << programName << ' ' << ZV_VERSION << '\n';
        out.flush();
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        err << programName << ": "
            << translated(QT_TRANSLATE_NOOP("zv::CommandLine", "unexpected argument '%1'."))
                   .arg(escapedControls(parser.positionalArguments().constFirst()))
            << '\n' << usage(parser);
        err.flush();
        return 2;
    }
    return std::nullopt;
}

std::optional<int> handleCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return handleCommandLine(arguments, out, err);
}

std::unique_ptr<QApplication> openApplication(int &argc, char *argv[])
{
    platformAsked = qtOptionValue(argc, argv, "platform");
    if (platformAsked.isEmpty())
        platformAsked = qEnvironmentVariable("QT_QPA_PLATFORM");
    displayAsked = qtOptionValue(argc, argv, "display");
    // The game's own X connections (the question for the window's frame) open the display Qt is
    // told to use, not the one DISPLAY names.
    if (!displayAsked.isEmpty())
        qputenv("DISPLAY", displayAsked.toLocal8Bit());
    // The menu bar is part of the window's layout: it stays in the window under a desktop's
    // global menu too, which also spares the session bus question a global menu needs.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);

    std::vector<HeldMessage> messages;
    {
        const QMutexLocker lock(&heldMutex);
        messages.swap(held);
    }
    for (const HeldMessage &message : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isEmpty() ? nullptr : message.category.constData());
        previous(message.type, context, message.text);
    }
    return app;
}

} // namespace zv
