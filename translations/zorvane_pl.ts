<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>zv::BestRecord</name>
    <message>
        <source>New record established</source>
        <translation>Ustanowiono nowy rekord</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Gratulacje</translation>
    </message>
    <message>
        <source>Wow you have destroyed the World Record</source>
        <translation>Wow zmiażdżyłeś rekord świata</translation>
    </message>
    <message>
        <source>May I have your autograph?</source>
        <translation>Czy mogę prosić o autograf?</translation>
    </message>
    <message>
        <source>World Record Holder</source>
        <translation>Rekordzista świata</translation>
    </message>
    <message>
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <translation>Inna gra właśnie ustanowiła rekord %1 sek., którego ta wygrana nie pobija.</translation>
    </message>
    <message>
        <source>Best Record file</source>
        <translation>Plik rekordu</translation>
    </message>
    <message>
        <source>Cannot read the best record file &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać pliku rekordu „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot create the best record file &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć pliku rekordu „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write the best record file &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać pliku rekordu „%1”: %2</translation>
    </message>
</context>
<context>
    <name>zv::Form1</name>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Rekordy</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informacje</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Wyjście</translation>
    </message>
    <message>
        <source>Status Messages:</source>
        <translation>Komunikaty:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>My Pieces</source>
        <translation>Moje pionki</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Kula</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Rura</translation>
    </message>
    <message>
        <source>Arrow keys move over the cells, Space or Enter places your piece, 1 to 9 place it in that cell, B or T picks the Ball or the Tube</source>
        <translation>Strzałki przesuwają po polach, Spacja lub Enter stawia twój pionek, 1 do 9 stawiają go na tym polu, B lub T wybiera Kulę lub Rurę</translation>
    </message>
    <message>
        <source>Zorvane &apos;97 logo</source>
        <translation>Logo Zorvane &apos;97</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Ty</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Your wins</source>
        <translation>Twoje wygrane</translation>
    </message>
    <message>
        <source>Computer&apos;s wins</source>
        <translation>Wygrane komputera</translation>
    </message>
    <message>
        <source>Your move</source>
        <translation>Twój ruch</translation>
    </message>
    <message>
        <source>Computer&apos;s move</source>
        <translation>Ruch komputera</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>%1 is the piece (&quot;Ball&quot; or &quot;Tube&quot;), %2 the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>%1 na polu %2</translation>
    </message>
</context>
<context>
    <name>zv::Form2</name>
    <message>
        <source>Best Record</source>
        <translation>Najlepszy rekord</translation>
    </message>
    <message>
        <source>CHAMPION:</source>
        <translation>MISTRZ:</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Czas gry:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>%1 seconds </source>
        <extracomment>%1 is the time, such as &quot;3.25&quot;; the blank at the end keeps the text off the panel&apos;s edge.</extracomment>
        <translation>%1 sek. </translation>
    </message>
</context>
<context>
    <name>zv::Game</name>
    <message>
        <source>Designed and written by the Zorvane team.</source>
        <translation>Zaprojektowane i napisane przez zespół Zorvane.</translation>
    </message>
    <message>
        <source>Do you want to quit?</source>
        <translation>Chcesz wyjść?</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Poddajesz się</translation>
    </message>
</context>
<context>
    <name>zv::GameFlow</name>
    <message>
        <source>Pick the PIECE you want to use in this game</source>
        <translation>Wybierz PIONEK, którym chcesz grać w tej grze</translation>
    </message>
    <message>
        <source>You won the coin toss. Ok start the game. Click in the spot you wish.</source>
        <translation>Wygrałeś rzut monetą. Ok zaczynaj grę. Kliknij, gdzie chcesz.</translation>
    </message>
    <message>
        <source>The CPU won the coin toss. I will start this time.</source>
        <translation>CPU wygrał rzut monetą. Tym razem ja zaczynam.</translation>
    </message>
</context>
<context>
    <name>zv::KeyboardCursor</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Wiersz %1, kolumna %2</translation>
    </message>
</context>
<context>
    <name>zv::RecordFile</name>
    <message>
        <source>It is not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist</source>
        <translation>To dowiązanie do pliku, który nie istnieje</translation>
    </message>
    <message>
        <source>It is a link to something other than a file</source>
        <translation>To dowiązanie do czegoś, co nie jest plikiem</translation>
    </message>
    <message>
        <source>It is a link to a file that holds no best record</source>
        <translation>To dowiązanie do pliku bez rekordu</translation>
    </message>
    <message>
        <source>Its folder has been removed</source>
        <translation>Jego folder został usunięty</translation>
    </message>
</context>
<context>
    <name>zv::Referee</name>
    <message>
        <source>Nobody won this game, you are playing good</source>
        <translation>Nikt nie wygrał tej gry, grasz dobrze</translation>
    </message>
    <message>
        <source>You won in %1 seconds </source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3.25&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end.</extracomment>
        <translation>Wygrałeś w %1 sek. </translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Mamy zwycięzcę</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Przegrałeś</translation>
    </message>
</context>
<context>
    <name>zv::TipText</name>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Zakończ grę</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Ball and the Tube</source>
        <translation>Kula i Rura</translation>
    </message>
</context>
</TS>
