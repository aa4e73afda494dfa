<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Reader</name>
    <message>
        <source>Your move</source>
        <translation>Jouw zet</translation>
    </message>
    <message>
        <source>Computer&apos;s move</source>
        <translation>Zet van de computer</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Speluitleg</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Winnende lijn</translation>
    </message>
    <message>
        <source>Best Record</source>
        <translation>Beste record</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. On the board the arrow keys move, Space places your piece, 1 to 9 place it in that cell.</source>
        <translation>Ctrl+N begint een nieuw spel. Op het bord verplaatsen de pijltjestoetsen de cursor, Spatie zet je stuk, 1 t/m 9 zetten het in het vakje met dat nummer.</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Jij bent aan de beurt</translation>
    </message>
    <message>
        <source>No best record yet</source>
        <translation>Nog geen record</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rij %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>Diagonal from top left</source>
        <translation>Diagonaal van linksboven</translation>
    </message>
    <message>
        <source>Diagonal from top right</source>
        <translation>Diagonaal van rechtsboven</translation>
    </message>
    <message>
        <source>%1, your line</source>
        <translation>%1, jouw lijn</translation>
    </message>
    <message>
        <source>%1, the computer&apos;s line</source>
        <translation>%1, de lijn van de computer</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message numerus="yes">
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <extracomment>%2 is the time, a whole number of seconds such as &quot;3&quot;.</extracomment>
        <translation>
            <numerusform>Kampioen: %1. Verstreken tijd: %2 seconde. Datum: %3.</numerusform>
            <numerusform>Kampioen: %1. Verstreken tijd: %2 seconden. Datum: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, Tube&apos;s line</source>
        <translation>%1, de lijn van de Ring</translation>
    </message>
    <message>
        <source>%1, Ball&apos;s line</source>
        <translation>%1, de lijn van de Bal</translation>
    </message>
    <message>
        <source>taken by Ball</source>
        <translation>bezet door de Bal</translation>
    </message>
    <message>
        <source>taken by Tube</source>
        <translation>bezet door de Ring</translation>
    </message>
    <message>
        <source>Tube in %1</source>
        <extracomment>%1 is the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>Ring op %1</translation>
    </message>
    <message>
        <source>Ball in %1</source>
        <extracomment>%1 is the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>Bal op %1</translation>
    </message>
    <message numerus="yes">
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <comment>a time with a fraction</comment>
        <extracomment>%2 is the time, such as &quot;3.25&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Kampioen: %1. Verstreken tijd: %2 seconden. Datum: %3.</numerusform>
            <numerusform>Kampioen: %1. Verstreken tijd: %2 seconden. Datum: %3.</numerusform>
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
        <translation>Nieuw record gevestigd</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Gefeliciteerd</translation>
    </message>
    <message>
        <source>Wow you have destroyed the World Record</source>
        <translation>Wauw, je hebt het wereldrecord verpulverd</translation>
    </message>
    <message>
        <source>May I have your autograph?</source>
        <translation>Mag ik je handtekening?</translation>
    </message>
    <message>
        <source>World Record Holder</source>
        <translation>Wereldrecordhouder</translation>
    </message>
    <message numerus="yes">
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <extracomment>%1 is the time, a whole number of seconds such as &quot;12&quot;.</extracomment>
        <translation>
            <numerusform>Een ander spel heeft net een record van %1 seconde gevestigd, dat deze overwinning niet verbetert.</numerusform>
            <numerusform>Een ander spel heeft net een record van %1 seconden gevestigd, dat deze overwinning niet verbetert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best Record file</source>
        <translation>Recordbestand</translation>
    </message>
    <message>
        <source>Cannot read the best record file &quot;%1&quot;: %2</source>
        <translation>Kan het recordbestand ‘%1’ niet lezen: %2</translation>
    </message>
    <message>
        <source>Cannot create the best record file &quot;%1&quot;: %2</source>
        <translation>Kan het recordbestand ‘%1’ niet aanmaken: %2</translation>
    </message>
    <message>
        <source>Cannot write the best record file &quot;%1&quot;: %2</source>
        <translation>Kan het recordbestand ‘%1’ niet schrijven: %2</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <extracomment>The name of a record whose winner gave none.</extracomment>
        <translation>Anoniem</translation>
    </message>
    <message numerus="yes">
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time, such as &quot;12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Een ander spel heeft net een record van %1 seconden gevestigd, dat deze overwinning niet verbetert.</numerusform>
            <numerusform>Een ander spel heeft net een record van %1 seconden gevestigd, dat deze overwinning niet verbetert.</numerusform>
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
        <translation>Zorvane &apos;97: boter-kaas-en-eieren, Bal tegen Ring, tegen de computer.
Het record staat in record.dat, in de map van waaruit het spel wordt gestart.
Ook de eigen opties van Qt, zoals -platform NAAM en -display NAAM, worden aanvaard.
De toetsen, het recordbestand en de omgeving staan beschreven in de handleidingpagina zorvane(6): man zorvane</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Gebruik: %1 [opties]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie ‘%1’.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Ontbrekende waarde na ‘%1’.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Onbekende opties: %1.</translation>
    </message>
    <message>
        <source>%1: cannot open a window with the platform &quot;%2&quot;</source>
        <translation>%1: kan geen venster openen met het platform ‘%2’</translation>
    </message>
    <message>
        <source>%1: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>%1: geen beeldscherm om het venster op te openen (DISPLAY noch WAYLAND_DISPLAY is ingesteld)</translation>
    </message>
    <message>
        <source>%1: cannot open a window on the display &quot;%2&quot;</source>
        <translation>%1: kan geen venster openen op het beeldscherm ‘%2’</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>onverwacht argument ‘%1’.</translation>
    </message>
</context>
<context>
    <name>zv::Form1</name>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Records</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informatie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Status Messages:</source>
        <translation>Statusberichten:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>My Pieces</source>
        <translation>Mijn stukken</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Arrow keys move over the cells, Space or Enter places your piece, 1 to 9 place it in that cell, B or T picks the Ball or the Tube</source>
        <translation>Pijltjestoetsen lopen over de vakjes, Spatie of Enter zet je stuk, 1 t/m 9 zetten het in het vakje met dat nummer, B of R kiest de Bal of de Ring</translation>
    </message>
    <message>
        <source>Zorvane &apos;97 logo</source>
        <translation>Logo van Zorvane &apos;97</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Jij</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Your wins</source>
        <translation>Jouw overwinningen</translation>
    </message>
    <message>
        <source>Computer&apos;s wins</source>
        <translation>Overwinningen van de computer</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spelen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Speluitleg</translation>
    </message>
    <message>
        <source>Take &amp;back</source>
        <translation>&amp;Zet terugnemen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistieken</translation>
    </message>
    <message>
        <source>Taken back</source>
        <translation>Teruggenomen</translation>
    </message>
    <message>
        <source>Ball from %1</source>
        <translation>Bal van %1</translation>
    </message>
    <message>
        <source>Tube from %1</source>
        <translation>Ring van %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
</context>
<context>
    <name>zv::Form2</name>
    <message>
        <source>Best Record</source>
        <translation>Beste record</translation>
    </message>
    <message>
        <source>CHAMPION:</source>
        <translation>KAMPIOEN:</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Verstreken tijd:</translation>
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
            <numerusform>%1 seconde </numerusform>
            <numerusform>%1 seconden </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds </source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time, such as &quot;3.25&quot;; the blank at the end keeps the text off the panel&apos;s edge. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>%1 seconden </numerusform>
            <numerusform>%1 seconden </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::Forms</name>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How a screen reader speaks the record&apos;s date, in the letters of Qt&apos;s date formats: d the day, MMMM the month&apos;s name, yyyy the year; text in single quotes is kept as it is (such as &quot;d &apos;de&apos; MMMM &apos;de&apos; yyyy&quot;).</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>zv::Game</name>
    <message>
        <source>Designed and written by the Zorvane team.</source>
        <translation>Ontworpen en geschreven door het Zorvane-team.</translation>
    </message>
    <message>
        <source>Do you want to quit?</source>
        <translation>Wil je afsluiten?</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Opgeven</translation>
    </message>
</context>
<context>
    <name>zv::GameFlow</name>
    <message>
        <source>Pick the PIECE you want to use in this game</source>
        <translation>Kies het STUK waarmee je dit spel wilt spelen</translation>
    </message>
    <message>
        <source>You won the coin toss. Ok start the game. Click in the spot you wish.</source>
        <translation>Je hebt de toss gewonnen. Oké, begin het spel. Klik waar je maar wilt.</translation>
    </message>
    <message>
        <source>The CPU won the coin toss. I will start this time.</source>
        <translation>De CPU heeft de toss gewonnen. Deze keer begin ik.</translation>
    </message>
    <message>
        <source>Move taken back. Your turn.</source>
        <translation>Zet teruggenomen. Jij bent aan de beurt.</translation>
    </message>
    <message>
        <source>Move taken back. This game can no longer set the best record.</source>
        <translation>Zet teruggenomen. Dit spel kan geen record meer vestigen.</translation>
    </message>
    <message>
        <source>Hint given. This game can no longer set the best record.</source>
        <translation>Hint gegeven. Dit spel kan geen record meer vestigen.</translation>
    </message>
    <message>
        <source>Move taken back. Ball to move.</source>
        <translation>Zet teruggenomen. De Bal is aan zet.</translation>
    </message>
    <message>
        <source>Move taken back. Tube to move.</source>
        <translation>Zet teruggenomen. De Ring is aan zet.</translation>
    </message>
</context>
<context>
    <name>zv::HowToPlay</name>
    <message>
        <source>Mouse</source>
        <translation>Muis</translation>
    </message>
    <message>
        <source>click the Ball or the Tube to pick it, then a cell to place it</source>
        <translation>op de Bal of de Ring klikken om te kiezen, dan op een vakje om je stuk te zetten</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pijltjestoetsen</translation>
    </message>
    <message>
        <source>move over the cells</source>
        <translation>over de vakjes lopen</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Spatie of Enter</translation>
    </message>
    <message>
        <source>place your piece in the cell you are on</source>
        <translation>je stuk zetten in het vakje waar je staat</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1 t/m 9</translation>
    </message>
    <message>
        <source>place it in that cell, counted from the top left, row by row</source>
        <translation>het in het vakje met dat nummer zetten, geteld van linksboven, rij voor rij</translation>
    </message>
    <message>
        <source>B or T</source>
        <translation>B of R</translation>
    </message>
    <message>
        <source>pick the Ball or the Tube</source>
        <translation>de Bal of de Ring kiezen</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>the best record</source>
        <translation>het beste record</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>who made the game</source>
        <translation>wie het spel gemaakt heeft</translation>
    </message>
    <message>
        <source>Ctrl+X or Ctrl+Q</source>
        <translation>Ctrl+X of Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>afsluiten</translation>
    </message>
    <message>
        <source>F10, Alt+O, Alt+P, Alt+H</source>
        <translation>F10, Alt+O, Alt+S, Alt+H</translation>
    </message>
    <message>
        <source>open the Options, Play and Help menus</source>
        <translation>de menu&apos;s Opties, Spelen en Help openen</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this window</source>
        <translation>dit venster</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Speluitleg</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>Het spel</translation>
    </message>
    <message>
        <source>Pick the Ball or the Tube, then take turns placing pieces on the nine cells. Three in a row, a column or a diagonal win; a full board with no line is a draw. A coin toss decides who opens.</source>
        <translation>Kies de Bal of de Ring; daarna worden om de beurt stukken op de negen vakjes gezet. Drie op een rij, in een kolom of op een diagonaal winnen; een vol bord zonder lijn is gelijkspel. De toss beslist wie begint.</translation>
    </message>
    <message>
        <source>Who plays</source>
        <translation>Wie speelt</translation>
    </message>
    <message>
        <source>The Play menu chooses the computer, an easy computer, an unbeatable computer or two players at one keyboard. The choice starts with the next New Game.</source>
        <translation>In het menu Spelen kies je de computer, een makkelijke computer, een onverslaanbare computer of twee spelers aan één toetsenbord. De keuze geldt vanaf het volgende Nieuw spel.</translation>
    </message>
    <message>
        <source>The record</source>
        <translation>Het record</translation>
    </message>
    <message>
        <source>Beat the computer faster than the best time and your name is kept as the record. Only games against the computer count.</source>
        <translation>Versla de computer sneller dan de beste tijd en je naam blijft bewaard als record. Alleen spellen tegen de computer tellen.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Ctrl+Z, Ctrl+H, Ctrl+T</source>
        <translation>Ctrl+Z, Ctrl+H, Ctrl+T</translation>
    </message>
    <message>
        <source>take back, hint, statistics (Play menu)</source>
        <translation>zet terugnemen, hint, statistieken (menu Spelen)</translation>
    </message>
</context>
<context>
    <name>zv::KeyboardCursor</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Rij %1, kolom %2</translation>
    </message>
    <message>
        <source>B</source>
        <comment>the key that picks the Ball</comment>
        <extracomment>The key that picks a piece: the first letter of the piece&apos;s name, one letter, which must differ from the other piece&apos;s key.</extracomment>
        <translation>B</translation>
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
        <translation>limiet voor tegelijk geopende bestanden: %1, het spel heeft er %2 nodig (zie ulimit -n)</translation>
    </message>
    <message>
        <source>only %1 MiB of memory may be used, and the game needs %2 (see ulimit -v)</source>
        <translation>geheugenlimiet: %1 MiB, het spel heeft %2 MiB nodig (zie ulimit -v)</translation>
    </message>
    <message>
        <source>only %1 processes and threads may run at once for this user, and the game needs %2 (see ulimit -u)</source>
        <translation>limiet voor tegelijk lopende processen en threads van deze gebruiker: %1, het spel heeft er %2 nodig (zie ulimit -u)</translation>
    </message>
    <message>
        <source>only %1 KiB of stack may be used, and the game needs %2 (see ulimit -s)</source>
        <translation>stacklimiet: %1 KiB, het spel heeft %2 KiB nodig (zie ulimit -s)</translation>
    </message>
    <message>
        <source>no thread can be started for the game, as this user runs too many processes and threads (see ulimit -u)</source>
        <translation>er kan geen thread voor het spel worden gestart, omdat deze gebruiker te veel processen en threads draait (zie ulimit -u)</translation>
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
        <translation>Bal</translation>
    </message>
    <message>
        <source>Against an &amp;easy computer</source>
        <translation>Tegen een &amp;makkelijke computer</translation>
    </message>
    <message>
        <source>Against an &amp;unbeatable computer</source>
        <translation>Tegen een &amp;onverslaanbare computer</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Twee spelers</translation>
    </message>
    <message>
        <source>Against the &amp;computer</source>
        <translation>Tegen de &amp;computer</translation>
    </message>
    <message>
        <source>An easy computer plays from the next New Game</source>
        <translation>Een makkelijke computer speelt vanaf het volgende Nieuw spel</translation>
    </message>
    <message>
        <source>An unbeatable computer plays from the next New Game</source>
        <translation>Een onverslaanbare computer speelt vanaf het volgende Nieuw spel</translation>
    </message>
    <message>
        <source>Two players from the next New Game: Ball and Tube take turns</source>
        <translation>Twee spelers vanaf het volgende Nieuw spel: Bal en Ring om de beurt</translation>
    </message>
    <message>
        <source>The computer plays from the next New Game</source>
        <translation>De computer speelt vanaf het volgende Nieuw spel</translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>We hebben een winnaar</translation>
    </message>
    <message>
        <source>Tube won the coin toss. Tube to move.</source>
        <translation>De Ring heeft de toss gewonnen. De Ring is aan zet.</translation>
    </message>
    <message>
        <source>Ball won the coin toss. Ball to move.</source>
        <translation>De Bal heeft de toss gewonnen. De Bal is aan zet.</translation>
    </message>
    <message>
        <source>Tube to move</source>
        <translation>De Ring is aan zet</translation>
    </message>
    <message>
        <source>Ball to move</source>
        <translation>De Bal is aan zet</translation>
    </message>
    <message numerus="yes">
        <source>Tube won in%1 seconds</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>De Ring heeft gewonnen in%1 seconden</numerusform>
            <numerusform>De Ring heeft gewonnen in%1 seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tube won in%1 seconds</source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12&quot;, a whole number of seconds.</extracomment>
        <translation>
            <numerusform>De Ring heeft gewonnen in%1 seconde</numerusform>
            <numerusform>De Ring heeft gewonnen in%1 seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ball won in%1 seconds</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>De Bal heeft gewonnen in%1 seconden</numerusform>
            <numerusform>De Bal heeft gewonnen in%1 seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ball won in%1 seconds</source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12&quot;, a whole number of seconds.</extracomment>
        <translation>
            <numerusform>De Bal heeft gewonnen in%1 seconde</numerusform>
            <numerusform>De Bal heeft gewonnen in%1 seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Tube&apos;s move</source>
        <translation>Zet van de Ring</translation>
    </message>
    <message>
        <source>Ball&apos;s move</source>
        <translation>Zet van de Bal</translation>
    </message>
    <message>
        <source>Tube wins</source>
        <translation>Overwinningen van de Ring</translation>
    </message>
    <message>
        <source>Ball wins</source>
        <translation>Overwinningen van de Bal</translation>
    </message>
</context>
<context>
    <name>zv::RecordFile</name>
    <message>
        <source>It is not a regular file</source>
        <translation>Het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist</source>
        <translation>Het is een koppeling naar een bestand dat niet bestaat</translation>
    </message>
    <message>
        <source>It is a link to something other than a file</source>
        <translation>Het is een koppeling naar iets anders dan een bestand</translation>
    </message>
    <message>
        <source>It is a link to a file that holds no best record</source>
        <translation>Het is een koppeling naar een bestand zonder record</translation>
    </message>
    <message>
        <source>It is a link made by another user</source>
        <translation>Het is een koppeling die een andere gebruiker heeft gemaakt</translation>
    </message>
    <message>
        <source>It is a link to a file that holds more than a best record</source>
        <translation>Het is een koppeling naar een bestand met meer dan een record</translation>
    </message>
    <message>
        <source>Its folder has been removed</source>
        <translation>De map ervan is verwijderd</translation>
    </message>
    <message>
        <source>Another copy of the game has held its lock for too long</source>
        <translation>Een ander exemplaar van het spel houdt de vergrendeling al te lang vast</translation>
    </message>
</context>
<context>
    <name>zv::Referee</name>
    <message>
        <source>Nobody won this game, you are playing good</source>
        <translation>Niemand heeft dit spel gewonnen, je speelt goed</translation>
    </message>
    <message numerus="yes">
        <source>You won in %1 seconds </source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end. A whole number of seconds.</extracomment>
        <translation>
            <numerusform>Je hebt gewonnen in %1 seconde </numerusform>
            <numerusform>Je hebt gewonnen in %1 seconden </numerusform>
        </translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>We hebben een winnaar</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Je hebt verloren</translation>
    </message>
    <message numerus="yes">
        <source>You won in %1 seconds </source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3.25&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Je hebt gewonnen in %1 seconden </numerusform>
            <numerusform>Je hebt gewonnen in %1 seconden </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::SystemReason</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Bewerking is niet toegestaan</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Bestand of map bestaat niet</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Onderbroken systeemaanroep</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Invoer/uitvoer-fout</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Apparaat of adres bestaat niet</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Ongeldige bestandsdescriptor</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Hulpbron is tijdelijk onbeschikbaar</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Kan geen geheugen reserveren</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Apparaat of hulpbron is bezet</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Bestand bestaat al</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Ongeldige koppeling tussen apparaten</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Apparaat bestaat niet</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Is geen map</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is een map</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Ongeldig argument</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Te veel open bestanden in het systeem</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Te veel open bestanden</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Programmabestand is bezet</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Bestand is te groot</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Geen ruimte meer over op apparaat</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Bestandssysteem is alleen-lezen</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Te veel koppelingen</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Bestandsnaam is te lang</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>Geen grendels beschikbaar</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Te veel niveaus van symbolische koppelingen</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Waarde is te groot voor gedefinieerd gegevenstype</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Bewerking wordt niet ondersteund</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Verlopen bestandsverwijzing</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Schijfquotum overschreden</translation>
    </message>
</context>
<context>
    <name>zv::StatisticsWindow</name>
    <message>
        <source>The easy computer</source>
        <translation>De makkelijke computer</translation>
    </message>
    <message>
        <source>The unbeatable computer</source>
        <translation>De onverslaanbare computer</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Twee spelers</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>De computer</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) played since the game started.</source>
        <translation>
            <numerusform>%n spel gespeeld sinds de start.</numerusform>
            <numerusform>%n spellen gespeeld sinds de start.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Games since the start</source>
        <translation>Spellen sinds de start</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespeeld</translation>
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
        <translation>Gelijk</translation>
    </message>
    <message>
        <source>Longest run of wins</source>
        <translation>Langste reeks overwinningen</translation>
    </message>
    <message>
        <source>Fastest win (seconds)</source>
        <translation>Snelste overwinning (seconden)</translation>
    </message>
    <message>
        <source>no win yet</source>
        <translation>nog geen overwinning</translation>
    </message>
    <message>
        <source>With two players, won and lost are counted for the Ball.</source>
        <translation>Met twee spelers tellen gewonnen en verloren voor de Bal.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>zv::TipText</name>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Spel afsluiten</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>Statusbericht</translation>
    </message>
    <message>
        <source>Ball and the Tube</source>
        <translation>De Bal en de Ring</translation>
    </message>
</context>
</TS>
