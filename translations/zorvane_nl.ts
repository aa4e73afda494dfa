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
        <translation>Ctrl+N begint een nieuw spel. Op het bord lopen de pijltjestoetsen, Spatie zet je stuk, 1 tot 9 zetten het in dat vakje.</translation>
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
        <source>%1, %2&apos;s line</source>
        <translation>%1, de lijn van %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>taken by %1</source>
        <translation>bezet door %1</translation>
    </message>
    <message>
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <translation>Kampioen: %1. Verstreken tijd: %2 seconden. Datum: %3.</translation>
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
        <translation>Wauw je hebt het wereldrecord verpulverd</translation>
    </message>
    <message>
        <source>May I have your autograph?</source>
        <translation>Mag ik je handtekening?</translation>
    </message>
    <message>
        <source>World Record Holder</source>
        <translation>Wereldrecordhouder</translation>
    </message>
    <message>
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <translation>Een ander spel heeft net een record van %1 seconden gevestigd, dat deze overwinning niet verbetert.</translation>
    </message>
    <message>
        <source>Best Record file</source>
        <translation>Recordbestand</translation>
    </message>
    <message>
        <source>Cannot read the best record file &quot;%1&quot;: %2</source>
        <translation>Kan het recordbestand &quot;%1&quot; niet lezen: %2</translation>
    </message>
    <message>
        <source>Cannot create the best record file &quot;%1&quot;: %2</source>
        <translation>Kan het recordbestand &quot;%1&quot; niet aanmaken: %2</translation>
    </message>
    <message>
        <source>Cannot write the best record file &quot;%1&quot;: %2</source>
        <translation>Kan het recordbestand &quot;%1&quot; niet schrijven: %2</translation>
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
        <translation>Stoppen</translation>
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
        <translation>Buis</translation>
    </message>
    <message>
        <source>Arrow keys move over the cells, Space or Enter places your piece, 1 to 9 place it in that cell, B or T picks the Ball or the Tube</source>
        <translation>Pijltjestoetsen lopen over de vakjes, Spatie of Enter zet je stuk, 1 tot 9 zetten het in dat vakje, B of T kiest de Bal of de Buis</translation>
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
        <source>%1 in %2</source>
        <extracomment>%1 is the piece (&quot;Ball&quot; or &quot;Tube&quot;), %2 the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>%1 op %2</translation>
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
    <message>
        <source>%1 seconds </source>
        <extracomment>%1 is the time, such as &quot;3.25&quot;; the blank at the end keeps the text off the panel&apos;s edge.</extracomment>
        <translation>%1 seconden </translation>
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
        <translation>Wil je stoppen?</translation>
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
        <translation>Je hebt kop of munt gewonnen. Ok begin het spel. Klik waar je maar wilt.</translation>
    </message>
    <message>
        <source>The CPU won the coin toss. I will start this time.</source>
        <translation>De CPU heeft kop of munt gewonnen. Deze keer begin ik.</translation>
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
        <translation>klik op de Bal of de Buis om te kiezen, dan op een vakje om te zetten</translation>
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
        <translation>1 tot 9</translation>
    </message>
    <message>
        <source>place it in that cell, counted from the top left, row by row</source>
        <translation>het in dat vakje zetten, geteld van linksboven, rij voor rij</translation>
    </message>
    <message>
        <source>B or T</source>
        <translation>B of T</translation>
    </message>
    <message>
        <source>pick the Ball or the Tube</source>
        <translation>de Bal of de Buis kiezen</translation>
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
        <translation>stoppen</translation>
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
        <translation>Kies de Bal of de Buis en zet dan om de beurt stukken op de negen vakjes. Drie op een rij, in een kolom of op een diagonaal winnen; een vol bord zonder lijn is gelijkspel. Kop of munt beslist wie begint.</translation>
    </message>
    <message>
        <source>Who plays</source>
        <translation>Wie speelt</translation>
    </message>
    <message>
        <source>The Play menu chooses the computer, an easy computer, an unbeatable computer or two players at one keyboard. The choice starts with the next New Game.</source>
        <translation>Het menu Spelen kiest de computer, een makkelijke computer, een onverslaanbare computer of twee spelers aan één toetsenbord. De keuze geldt vanaf het volgende Nieuw spel.</translation>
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
</context>
<context>
    <name>zv::KeyboardCursor</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Rij %1, kolom %2</translation>
    </message>
</context>
<context>
    <name>zv::PlayMode</name>
    <message>
        <source>%1 won the coin toss. %1 to move.</source>
        <translation>%1 heeft kop of munt gewonnen. %1 is aan zet.</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>%1 is aan zet</translation>
    </message>
    <message>
        <source>%1 won in%2 seconds</source>
        <translation>%1 heeft gewonnen in%2 seconden</translation>
    </message>
    <message>
        <source>%1&apos;s move</source>
        <translation>Zet van %1</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>Overwinningen van %1</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Buis</translation>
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
        <translation>Twee spelers vanaf het volgende Nieuw spel: Bal en Buis om de beurt</translation>
    </message>
    <message>
        <source>The computer plays from the next New Game</source>
        <translation>De computer speelt vanaf het volgende Nieuw spel</translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>We hebben een winnaar</translation>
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
    <message>
        <source>You won in %1 seconds </source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3.25&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end.</extracomment>
        <translation>Je hebt gewonnen in %1 seconden </translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>We hebben een winnaar</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Je hebt verloren</translation>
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
        <translation>Spel stoppen</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>Statusbericht</translation>
    </message>
    <message>
        <source>Ball and the Tube</source>
        <translation>De Bal en de Buis</translation>
    </message>
</context>
</TS>
