<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
        <source>Your move</source>
        <translation>Jouw zet</translation>
    </message>
    <message>
        <source>Computer&apos;s move</source>
        <translation>Zet van de computer</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>%1 is the piece (&quot;Ball&quot; or &quot;Tube&quot;), %2 the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>%1 op %2</translation>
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
    <name>zv::KeyboardCursor</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Rij %1, kolom %2</translation>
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
        <source>Its folder has been removed</source>
        <translation>De map ervan is verwijderd</translation>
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
