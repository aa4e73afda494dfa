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
        <translation>Die Pfeiltasten laufen über die Felder, Leertaste oder Eingabe setzt deine Figur, 1 bis 9 setzen sie auf das Feld mit dieser Nummer, B wählt die Kugel, T den Ring</translation>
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
        <translation>B oder T</translation>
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
        <source>Alt+O, Alt+P, Alt+H</source>
        <translation>Alt+O, Alt+S, Alt+H</translation>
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
</context>
<context>
    <name>zv::KeyboardCursor</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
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
