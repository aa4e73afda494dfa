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
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. On the board the arrow keys move, Space places your piece, 1 to 9 place it in that cell.</source>
        <translation>Strg+N startet ein neues Spiel. Auf dem Brett laufen die Pfeiltasten über die Felder, die Leertaste setzt deine Figur, 1 bis 9 setzen sie auf dieses Feld.</translation>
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
        <source>%1, %2&apos;s line</source>
        <translation>%1, Reihe von %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>taken by %1</source>
        <translation>besetzt von %1</translation>
    </message>
    <message>
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <translation>Champion: %1. Spielzeit: %2 Sekunden. Datum: %3.</translation>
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
        <translation>Wow du hast den Weltrekord pulverisiert</translation>
    </message>
    <message>
        <source>May I have your autograph?</source>
        <translation>Darf ich um dein Autogramm bitten?</translation>
    </message>
    <message>
        <source>World Record Holder</source>
        <translation>Weltrekordhalter</translation>
    </message>
    <message>
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <translation>Ein anderes Spiel hat gerade einen Rekord von %1 Sekunden aufgestellt, den dieser Sieg nicht schlägt.</translation>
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
        <translation>&amp;Rekorde</translation>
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
        <translation>Statusmeldungen:</translation>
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
        <translation>Röhre</translation>
    </message>
    <message>
        <source>Arrow keys move over the cells, Space or Enter places your piece, 1 to 9 place it in that cell, B or T picks the Ball or the Tube</source>
        <translation>Pfeiltasten laufen über die Felder, Leertaste oder Eingabe setzt deine Figur, 1 bis 9 setzt sie auf dieses Feld, B wählt die Kugel, T die Röhre</translation>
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
        <source>%1 in %2</source>
        <extracomment>%1 is the piece (&quot;Ball&quot; or &quot;Tube&quot;), %2 the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>%1 auf %2</translation>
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
        <translation>Bestzeit</translation>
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
    <message>
        <source>%1 seconds </source>
        <extracomment>%1 is the time, such as &quot;3.25&quot;; the blank at the end keeps the text off the panel&apos;s edge.</extracomment>
        <translation>%1 Sekunden </translation>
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
        <translation>Du hast den Münzwurf gewonnen. Ok fang an. Klick auf ein Feld.</translation>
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
        <translation>Kugel oder Röhre anklicken, um sie zu wählen, dann ein Feld, um sie zu setzen</translation>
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
        <translation>sie auf dieses Feld setzen, von links oben Zeile für Zeile gezählt</translation>
    </message>
    <message>
        <source>B or T</source>
        <translation>B oder T</translation>
    </message>
    <message>
        <source>pick the Ball or the Tube</source>
        <translation>die Kugel (B) oder die Röhre (T) wählen</translation>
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
        <translation>die Bestzeit</translation>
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
        <translation>Wähle die Kugel oder die Röhre, dann setzt ihr abwechselnd Figuren auf die neun Felder. Drei in einer Zeile, einer Spalte oder einer Diagonale gewinnen; ein volles Brett ohne Reihe ist unentschieden. Ein Münzwurf entscheidet, wer anfängt.</translation>
    </message>
    <message>
        <source>Who plays</source>
        <translation>Wer spielt</translation>
    </message>
    <message>
        <source>The Play menu chooses the computer, an easy computer, an unbeatable computer or two players at one keyboard. The choice starts with the next New Game.</source>
        <translation>Im Menü Spielen wählst du den Computer, einen leichten Computer, einen unschlagbaren Computer oder zwei Spieler an einer Tastatur. Die Wahl gilt ab dem nächsten neuen Spiel.</translation>
    </message>
    <message>
        <source>The record</source>
        <translation>Der Rekord</translation>
    </message>
    <message>
        <source>Beat the computer faster than the best time and your name is kept as the record. Only games against the computer count.</source>
        <translation>Schlag den Computer schneller als die Bestzeit, und dein Name wird als Rekord verewigt. Es zählen nur Spiele gegen den Computer.</translation>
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
        <source>%1 won the coin toss. %1 to move.</source>
        <translation>%1 hat den Münzwurf gewonnen. %1 ist am Zug.</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>%1 won in%2 seconds</source>
        <translation>%1 hat in%2 Sekunden gewonnen</translation>
    </message>
    <message>
        <source>%1&apos;s move</source>
        <translation>Zug von %1</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>Siege von %1</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Röhre</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Against an &amp;easy computer</source>
        <translation>Gegen einen &amp;leichten Computer</translation>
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
        <translation>Ab dem nächsten neuen Spiel spielt ein leichter Computer</translation>
    </message>
    <message>
        <source>An unbeatable computer plays from the next New Game</source>
        <translation>Ab dem nächsten neuen Spiel spielt ein unschlagbarer Computer</translation>
    </message>
    <message>
        <source>Two players from the next New Game: Ball and Tube take turns</source>
        <translation>Ab dem nächsten neuen Spiel zwei Spieler: Kugel und Röhre im Wechsel</translation>
    </message>
    <message>
        <source>The computer plays from the next New Game</source>
        <translation>Ab dem nächsten neuen Spiel spielt der Computer</translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Wir haben einen Sieger</translation>
    </message>
</context>
<context>
    <name>zv::RecordFile</name>
    <message>
        <source>It is not a regular file</source>
        <translation>Sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist</source>
        <translation>Sie ist ein Link auf eine Datei, die es nicht gibt</translation>
    </message>
    <message>
        <source>It is a link to something other than a file</source>
        <translation>Sie ist ein Link auf etwas anderes als eine Datei</translation>
    </message>
    <message>
        <source>It is a link to a file that holds no best record</source>
        <translation>Sie ist ein Link auf eine Datei ohne Rekord</translation>
    </message>
    <message>
        <source>It is a link made by another user</source>
        <translation>Sie ist ein Link, den ein anderer Benutzer angelegt hat</translation>
    </message>
    <message>
        <source>It is a link to a file that holds more than a best record</source>
        <translation>Sie ist ein Link auf eine Datei, die mehr als einen Rekord enthält</translation>
    </message>
    <message>
        <source>Its folder has been removed</source>
        <translation>Ihr Ordner wurde entfernt</translation>
    </message>
    <message>
        <source>Another copy of the game has held its lock for too long</source>
        <translation>Eine andere Kopie des Spiels hält ihre Sperre schon zu lange</translation>
    </message>
</context>
<context>
    <name>zv::Referee</name>
    <message>
        <source>Nobody won this game, you are playing good</source>
        <translation>Keiner hat dieses Spiel gewonnen, du spielst gut</translation>
    </message>
    <message>
        <source>You won in %1 seconds </source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3.25&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end.</extracomment>
        <translation>Du hast in %1 Sekunden gewonnen </translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Wir haben einen Sieger</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Du hast verloren</translation>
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
        <translation>Kugel und Röhre</translation>
    </message>
</context>
</TS>
