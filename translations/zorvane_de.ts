<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Reader</name>
    <message>
        <source>Your move</source>
        <translation>Dein Zug</translation>
    </message>
    <message>
        <source>Computer&apos;s move</source>
        <translation>Zug des Computers</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Gewinnreihe</translation>
    </message>
    <message>
        <source>Best Record</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. On the board the arrow keys move, Space places your piece, 1 to 9 place it in that cell.</source>
        <translation>Strg+N startet ein neues Spiel. Auf dem Brett bewegen die Pfeiltasten die Markierung, die Leertaste setzt deine Figur, 1 bis 9 setzen sie auf das Feld mit dieser Nummer.</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Du bist dran</translation>
    </message>
    <message>
        <source>No best record yet</source>
        <translation>Noch kein Rekord</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Diagonal from top left</source>
        <translation>Diagonale von links oben</translation>
    </message>
    <message>
        <source>Diagonal from top right</source>
        <translation>Diagonale von rechts oben</translation>
    </message>
    <message>
        <source>%1, your line</source>
        <translation>%1, deine Reihe</translation>
    </message>
    <message>
        <source>%1, the computer&apos;s line</source>
        <translation>%1, Reihe des Computers</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message numerus="yes">
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <extracomment>%2 is the time, a whole number of seconds such as &quot;3&quot;.</extracomment>
        <translation>
            <numerusform>Champion: %1. Spielzeit: %2 Sekunde. Datum: %3.</numerusform>
            <numerusform>Champion: %1. Spielzeit: %2 Sekunden. Datum: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, Tube&apos;s line</source>
        <translation>%1, Reihe des Rings</translation>
    </message>
    <message>
        <source>%1, Ball&apos;s line</source>
        <translation>%1, Reihe der Kugel</translation>
    </message>
    <message>
        <source>taken by Ball</source>
        <translation>von der Kugel besetzt</translation>
    </message>
    <message>
        <source>taken by Tube</source>
        <translation>vom Ring besetzt</translation>
    </message>
    <message>
        <source>Tube in %1</source>
        <extracomment>%1 is the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>Ring in %1</translation>
    </message>
    <message>
        <source>Ball in %1</source>
        <extracomment>%1 is the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>Kugel in %1</translation>
    </message>
    <message numerus="yes">
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <comment>a time with a fraction</comment>
        <extracomment>%2 is the time, such as &quot;3.25&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Champion: %1. Spielzeit: %2 Sekunden. Datum: %3.</numerusform>
            <numerusform>Champion: %1. Spielzeit: %2 Sekunden. Datum: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Rand</translation>
    </message>
</context>
<context>
    <name>zv::BestRecord</name>
    <message>
        <source>New record established</source>
        <translation>Neuer Rekord aufgestellt</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Herzlichen Glückwunsch</translation>
    </message>
    <message>
        <source>Wow you have destroyed the World Record</source>
        <translation>Wow, du hast den Weltrekord pulverisiert</translation>
    </message>
    <message>
        <source>May I have your autograph?</source>
        <translation>Darf ich um dein Autogramm bitten?</translation>
    </message>
    <message>
        <source>World Record Holder</source>
        <translation>Weltrekordhalter</translation>
    </message>
    <message numerus="yes">
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <extracomment>%1 is the time, a whole number of seconds such as &quot;12&quot;.</extracomment>
        <translation>
            <numerusform>Ein anderes Spiel hat gerade einen Rekord von %1 Sekunde aufgestellt, den dieser Sieg nicht schlägt.</numerusform>
            <numerusform>Ein anderes Spiel hat gerade einen Rekord von %1 Sekunden aufgestellt, den dieser Sieg nicht schlägt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best Record file</source>
        <translation>Rekorddatei</translation>
    </message>
    <message>
        <source>Cannot read the best record file &quot;%1&quot;: %2</source>
        <translation>Die Rekorddatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the best record file &quot;%1&quot;: %2</source>
        <translation>Die Rekorddatei „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the best record file &quot;%1&quot;: %2</source>
        <translation>Die Rekorddatei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <extracomment>The name of a record whose winner gave none.</extracomment>
        <translation>Anonym</translation>
    </message>
    <message numerus="yes">
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time, such as &quot;12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Ein anderes Spiel hat gerade einen Rekord von %1 Sekunden aufgestellt, den dieser Sieg nicht schlägt.</numerusform>
            <numerusform>Ein anderes Spiel hat gerade einen Rekord von %1 Sekunden aufgestellt, den dieser Sieg nicht schlägt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::CommandLine</name>
    <message>
        <source>Zorvane &apos;97: tic-tac-toe, Ball against Tube, against the computer.
The best record is kept in record.dat in the folder the game is started from.
Qt&apos;s own options, such as -platform NAME and -display NAME, are accepted too.
The keys, the record file and the environment are described in the manual page zorvane(6): man zorvane</source>
        <translation>Zorvane &apos;97: Tic-Tac-Toe, Kugel gegen Ring, gegen den Computer.
Der Rekord steht in record.dat im Ordner, aus dem das Spiel gestartet wird.
Auch die Optionen von Qt selbst, etwa -platform NAME und -display NAME, werden angenommen.
Die Tasten, die Rekorddatei und die Umgebungsvariablen beschreibt die Handbuchseite zorvane(6): man zorvane</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Fehlender Wert nach „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>%1: cannot open a window with the platform &quot;%2&quot;</source>
        <translation>%1: mit der Plattform „%2“ lässt sich kein Fenster öffnen</translation>
    </message>
    <message>
        <source>%1: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>%1: kein Bildschirm, auf dem sich das Fenster öffnen ließe (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
    <message>
        <source>%1: cannot open a window on the display &quot;%2&quot;</source>
        <translation>%1: auf dem Bildschirm „%2“ lässt sich kein Fenster öffnen</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>unerwartetes Argument „%1“.</translation>
    </message>
</context>
<context>
    <name>zv::Form1</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Rekord</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Status Messages:</source>
        <translation>Meldungen:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>My Pieces</source>
        <translation>Meine Figuren</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Arrow keys move over the cells, Space or Enter places your piece, 1 to 9 place it in that cell, B or T picks the Ball or the Tube</source>
        <translation>Die Pfeiltasten laufen über die Felder, Leertaste oder Eingabe setzt deine Figur, 1 bis 9 setzen sie auf das Feld mit dieser Nummer, K wählt die Kugel, R den Ring</translation>
    </message>
    <message>
        <source>Zorvane &apos;97 logo</source>
        <translation>Logo von Zorvane &apos;97</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Your wins</source>
        <translation>Deine Siege</translation>
    </message>
    <message>
        <source>Computer&apos;s wins</source>
        <translation>Siege des Computers</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>Take &amp;back</source>
        <translation>Zug zu&amp;rücknehmen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>Taken back</source>
        <translation>Zurückgenommen</translation>
    </message>
    <message>
        <source>Ball from %1</source>
        <translation>Kugel von %1</translation>
    </message>
    <message>
        <source>Tube from %1</source>
        <translation>Ring von %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
</context>
<context>
    <name>zv::Form2</name>
    <message>
        <source>Best Record</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>CHAMPION:</source>
        <translation>CHAMPION:</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Spielzeit:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds </source>
        <extracomment>%1 is the time, a whole number of seconds such as &quot;3&quot;; the blank at the end keeps the text off the panel&apos;s edge.</extracomment>
        <translation>
            <numerusform>%1 Sekunde </numerusform>
            <numerusform>%1 Sekunden </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds </source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time, such as &quot;3.25&quot;; the blank at the end keeps the text off the panel&apos;s edge. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>%1 Sekunden </numerusform>
            <numerusform>%1 Sekunden </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::Forms</name>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How a screen reader speaks the record&apos;s date, in the letters of Qt&apos;s date formats: d the day, MMMM the month&apos;s name, yyyy the year; text in single quotes is kept as it is (such as &quot;d &apos;de&apos; MMMM &apos;de&apos; yyyy&quot;).</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>zv::Game</name>
    <message>
        <source>Designed and written by the Zorvane team.</source>
        <translation>Entworfen und geschrieben vom Zorvane-Team.</translation>
    </message>
    <message>
        <source>Do you want to quit?</source>
        <translation>Willst du aufhören?</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Aufgeben</translation>
    </message>
</context>
<context>
    <name>zv::GameFlow</name>
    <message>
        <source>Pick the PIECE you want to use in this game</source>
        <translation>Wähle die FIGUR, mit der du in diesem Spiel spielen willst</translation>
    </message>
    <message>
        <source>You won the coin toss. Ok start the game. Click in the spot you wish.</source>
        <translation>Du hast den Münzwurf gewonnen. Ok, fang an. Klick auf ein Feld.</translation>
    </message>
    <message>
        <source>The CPU won the coin toss. I will start this time.</source>
        <translation>Die CPU hat den Münzwurf gewonnen. Diesmal fange ich an.</translation>
    </message>
    <message>
        <source>Move taken back. Your turn.</source>
        <translation>Zug zurückgenommen. Du bist dran.</translation>
    </message>
    <message>
        <source>Move taken back. This game can no longer set the best record.</source>
        <translation>Zug zurückgenommen. Dieses Spiel kann keine Bestzeit mehr aufstellen.</translation>
    </message>
    <message>
        <source>Hint given. This game can no longer set the best record.</source>
        <translation>Tipp gegeben. Dieses Spiel kann keine Bestzeit mehr aufstellen.</translation>
    </message>
    <message>
        <source>Move taken back. Ball to move.</source>
        <translation>Zug zurückgenommen. Die Kugel ist am Zug.</translation>
    </message>
    <message>
        <source>Move taken back. Tube to move.</source>
        <translation>Zug zurückgenommen. Der Ring ist am Zug.</translation>
    </message>
</context>
<context>
    <name>zv::HowToPlay</name>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>click the Ball or the Tube to pick it, then a cell to place it</source>
        <translation>die Kugel oder den Ring anklicken, um die Figur zu wählen, dann ein Feld, um sie zu setzen</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>move over the cells</source>
        <translation>über die Felder laufen</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Leertaste oder Eingabe</translation>
    </message>
    <message>
        <source>place your piece in the cell you are on</source>
        <translation>deine Figur auf das Feld setzen, auf dem du stehst</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1 bis 9</translation>
    </message>
    <message>
        <source>place it in that cell, counted from the top left, row by row</source>
        <translation>sie auf das Feld mit dieser Nummer setzen, von links oben Zeile für Zeile gezählt</translation>
    </message>
    <message>
        <source>B or T</source>
        <translation>K oder R</translation>
    </message>
    <message>
        <source>pick the Ball or the Tube</source>
        <translation>die Kugel oder den Ring wählen</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Strg+R</translation>
    </message>
    <message>
        <source>the best record</source>
        <translation>der Rekord</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Strg+I</translation>
    </message>
    <message>
        <source>who made the game</source>
        <translation>wer das Spiel gemacht hat</translation>
    </message>
    <message>
        <source>Ctrl+X or Ctrl+Q</source>
        <translation>Strg+X oder Strg+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>F10, Alt+O, Alt+P, Alt+H</source>
        <translation>F10, Alt+O, Alt+S, Alt+H</translation>
    </message>
    <message>
        <source>open the Options, Play and Help menus</source>
        <translation>die Menüs Optionen, Spielen und Hilfe öffnen</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this window</source>
        <translation>dieses Fenster</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>Das Spiel</translation>
    </message>
    <message>
        <source>Pick the Ball or the Tube, then take turns placing pieces on the nine cells. Three in a row, a column or a diagonal win; a full board with no line is a draw. A coin toss decides who opens.</source>
        <translation>Wähle die Kugel oder den Ring; dann werden abwechselnd Figuren auf die neun Felder gesetzt. Drei in einer Zeile, einer Spalte oder einer Diagonale gewinnen; ein volles Brett ohne Reihe ist unentschieden. Ein Münzwurf entscheidet, wer anfängt.</translation>
    </message>
    <message>
        <source>Who plays</source>
        <translation>Wer spielt</translation>
    </message>
    <message>
        <source>The Play menu chooses the computer, an easy computer, an unbeatable computer or two players at one keyboard. The choice starts with the next New Game.</source>
        <translation>Im Menü Spielen wählst du den Computer, einen einfachen Computer, einen unschlagbaren Computer oder zwei Spieler an einer Tastatur. Die Wahl gilt ab dem nächsten neuen Spiel.</translation>
    </message>
    <message>
        <source>The record</source>
        <translation>Der Rekord</translation>
    </message>
    <message>
        <source>Beat the computer faster than the best time and your name is kept as the record. Only games against the computer count.</source>
        <translation>Schlag den Computer schneller als der bisherige Rekord, und dein Name wird als neuer Rekord festgehalten. Es zählen nur Spiele gegen den Computer.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Ctrl+Z, Ctrl+H, Ctrl+T</source>
        <translation>Strg+Z, Strg+H, Strg+T</translation>
    </message>
    <message>
        <source>take back, hint, statistics (Play menu)</source>
        <translation>Zug zurücknehmen, Tipp, Statistik (Menü Spielen)</translation>
    </message>
</context>
<context>
    <name>zv::KeyboardCursor</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>B</source>
        <comment>the key that picks the Ball</comment>
        <extracomment>The key that picks a piece: the first letter of the piece&apos;s name, one letter, which must differ from the other piece&apos;s key.</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <source>T</source>
        <comment>the key that picks the Tube</comment>
        <translation>R</translation>
    </message>
</context>
<context>
    <name>zv::Limits</name>
    <message>
        <source>only %1 files may be open at once, and the game needs %2 (see ulimit -n)</source>
        <translation>Grenze für gleichzeitig offene Dateien: %1, das Spiel braucht %2 (siehe ulimit -n)</translation>
    </message>
    <message>
        <source>only %1 MiB of memory may be used, and the game needs %2 (see ulimit -v)</source>
        <translation>Grenze für den Speicher: %1 MiB, das Spiel braucht %2 MiB (siehe ulimit -v)</translation>
    </message>
    <message>
        <source>only %1 processes and threads may run at once for this user, and the game needs %2 (see ulimit -u)</source>
        <translation>Grenze für gleichzeitig laufende Prozesse und Threads dieses Benutzers: %1, das Spiel braucht %2 (siehe ulimit -u)</translation>
    </message>
    <message>
        <source>only %1 KiB of stack may be used, and the game needs %2 (see ulimit -s)</source>
        <translation>Grenze für den Stapelspeicher: %1 KiB, das Spiel braucht %2 KiB (siehe ulimit -s)</translation>
    </message>
    <message>
        <source>no thread can be started for the game, as this user runs too many processes and threads (see ulimit -u)</source>
        <translation>für das Spiel lässt sich kein Thread starten, da dieser Benutzer zu viele Prozesse und Threads ausführt (siehe ulimit -u)</translation>
    </message>
</context>
<context>
    <name>zv::PlayMode</name>
    <message>
        <source>Tube</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Against an &amp;easy computer</source>
        <translation>Gegen einen &amp;einfachen Computer</translation>
    </message>
    <message>
        <source>Against an &amp;unbeatable computer</source>
        <translation>Gegen einen &amp;unschlagbaren Computer</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Zwei Spieler</translation>
    </message>
    <message>
        <source>Against the &amp;computer</source>
        <translation>Gegen den &amp;Computer</translation>
    </message>
    <message>
        <source>An easy computer plays from the next New Game</source>
        <translation>Ab dem nächsten neuen Spiel spielt ein einfacher Computer</translation>
    </message>
    <message>
        <source>An unbeatable computer plays from the next New Game</source>
        <translation>Ab dem nächsten neuen Spiel spielt ein unschlagbarer Computer</translation>
    </message>
    <message>
        <source>Two players from the next New Game: Ball and Tube take turns</source>
        <translation>Ab dem nächsten neuen Spiel zwei Spieler: Kugel und Ring im Wechsel</translation>
    </message>
    <message>
        <source>The computer plays from the next New Game</source>
        <translation>Ab dem nächsten neuen Spiel spielt der Computer</translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Wir haben einen Sieger</translation>
    </message>
    <message>
        <source>Tube won the coin toss. Tube to move.</source>
        <translation>Der Ring hat den Münzwurf gewonnen und ist am Zug.</translation>
    </message>
    <message>
        <source>Ball won the coin toss. Ball to move.</source>
        <translation>Die Kugel hat den Münzwurf gewonnen und ist am Zug.</translation>
    </message>
    <message>
        <source>Tube to move</source>
        <translation>Der Ring ist am Zug</translation>
    </message>
    <message>
        <source>Ball to move</source>
        <translation>Die Kugel ist am Zug</translation>
    </message>
    <message numerus="yes">
        <source>Tube won in%1 seconds</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Der Ring hat in%1 Sekunden gewonnen</numerusform>
            <numerusform>Der Ring hat in%1 Sekunden gewonnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tube won in%1 seconds</source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12&quot;, a whole number of seconds.</extracomment>
        <translation>
            <numerusform>Der Ring hat in%1 Sekunde gewonnen</numerusform>
            <numerusform>Der Ring hat in%1 Sekunden gewonnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ball won in%1 seconds</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Die Kugel hat in%1 Sekunden gewonnen</numerusform>
            <numerusform>Die Kugel hat in%1 Sekunden gewonnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ball won in%1 seconds</source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12&quot;, a whole number of seconds.</extracomment>
        <translation>
            <numerusform>Die Kugel hat in%1 Sekunde gewonnen</numerusform>
            <numerusform>Die Kugel hat in%1 Sekunden gewonnen</numerusform>
        </translation>
    </message>
    <message>
        <source>Tube&apos;s move</source>
        <translation>Zug des Rings</translation>
    </message>
    <message>
        <source>Ball&apos;s move</source>
        <translation>Zug der Kugel</translation>
    </message>
    <message>
        <source>Tube wins</source>
        <translation>Siege des Rings</translation>
    </message>
    <message>
        <source>Ball wins</source>
        <translation>Siege der Kugel</translation>
    </message>
</context>
<context>
    <name>zv::RecordFile</name>
    <message>
        <source>It is not a regular file</source>
        <translation>Das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist</source>
        <translation>Das ist ein Link auf eine Datei, die es nicht gibt</translation>
    </message>
    <message>
        <source>It is a link to something other than a file</source>
        <translation>Das ist ein Link auf etwas anderes als eine Datei</translation>
    </message>
    <message>
        <source>It is a link to a file that holds no best record</source>
        <translation>Das ist ein Link auf eine Datei ohne Rekord</translation>
    </message>
    <message>
        <source>It is a link made by another user</source>
        <translation>Das ist ein Link, den ein anderer Benutzer angelegt hat</translation>
    </message>
    <message>
        <source>It is a link to a file that holds more than a best record</source>
        <translation>Das ist ein Link auf eine Datei, die mehr als einen Rekord enthält</translation>
    </message>
    <message>
        <source>Its folder has been removed</source>
        <translation>Der Ordner der Datei wurde entfernt</translation>
    </message>
    <message>
        <source>Another copy of the game has held its lock for too long</source>
        <translation>Eine andere Kopie des Spiels hält die Sperre schon zu lange</translation>
    </message>
</context>
<context>
    <name>zv::Referee</name>
    <message>
        <source>Nobody won this game, you are playing good</source>
        <translation>Keiner hat dieses Spiel gewonnen, du spielst gut</translation>
    </message>
    <message numerus="yes">
        <source>You won in %1 seconds </source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end. A whole number of seconds.</extracomment>
        <translation>
            <numerusform>Du hast in %1 Sekunde gewonnen </numerusform>
            <numerusform>Du hast in %1 Sekunden gewonnen </numerusform>
        </translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Wir haben einen Sieger</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Du hast verloren</translation>
    </message>
    <message numerus="yes">
        <source>You won in %1 seconds </source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3.25&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Du hast in %1 Sekunden gewonnen </numerusform>
            <numerusform>Du hast in %1 Sekunden gewonnen </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::SystemReason</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Die Operation ist nicht erlaubt</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Unterbrechung während des Betriebssystemaufrufs</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Eingabe-/Ausgabefehler</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Kein solches Gerät oder keine solche Adresse</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Ungültiger Dateideskriptor</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Die Ressource ist zur Zeit nicht verfügbar</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Nicht genügend Hauptspeicher verfügbar</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Das Gerät oder die Ressource ist belegt</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Ungültiger Link über Gerätegrenzen hinweg</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Kein passendes Gerät gefunden</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Ungültiges Argument</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Zu viele offene Dateien im System</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Das Programm wird gerade ausgeführt</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr verfügbar</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Das Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Zu viele Links</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>Keine Sperren verfügbar</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen von symbolischen Links</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Der Wert ist zu groß für den festgelegten Datentyp</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Die Operation wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Veralteter Datei-Handle</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Das Speicherplatzkontingent ist überschritten</translation>
    </message>
</context>
<context>
    <name>zv::StatisticsWindow</name>
    <message>
        <source>The easy computer</source>
        <translation>Der leichte Computer</translation>
    </message>
    <message>
        <source>The unbeatable computer</source>
        <translation>Der unschlagbare Computer</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>Der Computer</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) played since the game started.</source>
        <translation>
            <numerusform>%n Spiel seit dem Start gespielt.</numerusform>
            <numerusform>%n Spiele seit dem Start gespielt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Games since the start</source>
        <translation>Spiele seit dem Start</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Longest run of wins</source>
        <translation>Längste Siegesserie</translation>
    </message>
    <message>
        <source>Fastest win (seconds)</source>
        <translation>Schnellster Sieg (Sekunden)</translation>
    </message>
    <message>
        <source>no win yet</source>
        <translation>noch kein Sieg</translation>
    </message>
    <message>
        <source>With two players, won and lost are counted for the Ball.</source>
        <translation>Bei zwei Spielern zählen Gewonnen und Verloren für die Kugel.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>zv::TipText</name>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Spiel beenden</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>Statusmeldung</translation>
    </message>
    <message>
        <source>Ball and the Tube</source>
        <translation>Die Kugel und der Ring</translation>
    </message>
</context>
</TS>
