<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Reader</name>
    <message>
        <source>Your move</source>
        <translation>Twój ruch</translation>
    </message>
    <message>
        <source>Computer&apos;s move</source>
        <translation>Ruch komputera</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Zwycięska linia</translation>
    </message>
    <message>
        <source>Best Record</source>
        <translation>Najlepszy rekord</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. On the board the arrow keys move, Space places your piece, 1 to 9 place it in that cell.</source>
        <translation>Ctrl+N zaczyna nową grę. Na planszy strzałki przesuwają, Spacja stawia twój pionek, 1 do 9 stawiają go na tym polu.</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Twoja kolej</translation>
    </message>
    <message>
        <source>No best record yet</source>
        <translation>Jeszcze nie ma rekordu</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Wiersz %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolumna %1</translation>
    </message>
    <message>
        <source>Diagonal from top left</source>
        <translation>Przekątna od lewego górnego rogu</translation>
    </message>
    <message>
        <source>Diagonal from top right</source>
        <translation>Przekątna od prawego górnego rogu</translation>
    </message>
    <message>
        <source>%1, your line</source>
        <translation>%1, twoja linia</translation>
    </message>
    <message>
        <source>%1, the computer&apos;s line</source>
        <translation>%1, linia komputera</translation>
    </message>
    <message>
        <source>%1, %2&apos;s line</source>
        <translation>%1, linia: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>taken by %1</source>
        <translation>zajęte: %1</translation>
    </message>
    <message>
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <translation>Mistrz: %1. Czas gry: %2 sek. Data: %3.</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Krawędź</translation>
    </message>
</context>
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
        <source>%1 in %2</source>
        <extracomment>%1 is the piece (&quot;Ball&quot; or &quot;Tube&quot;), %2 the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>%1 na polu %2</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Graj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Jak grać</translation>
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
    <name>zv::HowToPlay</name>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>click the Ball or the Tube to pick it, then a cell to place it</source>
        <translation>kliknij Kulę lub Rurę, by ją wybrać, potem pole, by ją postawić</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Strzałki</translation>
    </message>
    <message>
        <source>move over the cells</source>
        <translation>przesuwają po polach</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Spacja lub Enter</translation>
    </message>
    <message>
        <source>place your piece in the cell you are on</source>
        <translation>stawia twój pionek na polu, na którym jesteś</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1 do 9</translation>
    </message>
    <message>
        <source>place it in that cell, counted from the top left, row by row</source>
        <translation>stawiają go na tym polu, licząc od lewego górnego rogu, wiersz po wierszu</translation>
    </message>
    <message>
        <source>B or T</source>
        <translation>B lub T</translation>
    </message>
    <message>
        <source>pick the Ball or the Tube</source>
        <translation>wybiera Kulę lub Rurę</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>the best record</source>
        <translation>najlepszy rekord</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>who made the game</source>
        <translation>kto zrobił grę</translation>
    </message>
    <message>
        <source>Ctrl+X or Ctrl+Q</source>
        <translation>Ctrl+X lub Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>wyjście</translation>
    </message>
    <message>
        <source>F10, Alt+O, Alt+P, Alt+H</source>
        <translation>F10, Alt+O, Alt+G, Alt+P</translation>
    </message>
    <message>
        <source>open the Options, Play and Help menus</source>
        <translation>otwierają menu Opcje, Graj i Pomoc</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this window</source>
        <translation>to okno</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Pick the Ball or the Tube, then take turns placing pieces on the nine cells. Three in a row, a column or a diagonal win; a full board with no line is a draw. A coin toss decides who opens.</source>
        <translation>Wybierz Kulę lub Rurę, a potem stawiajcie na zmianę pionki na dziewięciu polach. Trzy w wierszu, kolumnie lub na przekątnej wygrywają; pełna plansza bez linii to remis. Rzut monetą decyduje, kto zaczyna.</translation>
    </message>
    <message>
        <source>Who plays</source>
        <translation>Kto gra</translation>
    </message>
    <message>
        <source>The Play menu chooses the computer, an easy computer, an unbeatable computer or two players at one keyboard. The choice starts with the next New Game.</source>
        <translation>Menu Graj wybiera komputer, łatwy komputer, komputer nie do pokonania albo dwóch graczy przy jednej klawiaturze. Wybór działa od następnej Nowej gry.</translation>
    </message>
    <message>
        <source>The record</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Beat the computer faster than the best time and your name is kept as the record. Only games against the computer count.</source>
        <translation>Pokonaj komputer szybciej niż najlepszy czas, a twoje imię zostanie zapisane jako rekord. Liczą się tylko gry z komputerem.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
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
    <name>zv::PlayMode</name>
    <message>
        <source>%1 won the coin toss. %1 to move.</source>
        <translation>%1 wygrała rzut monetą. Zaczyna %1.</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>Kolej: %1</translation>
    </message>
    <message>
        <source>%1 won in%2 seconds</source>
        <translation>%1 wygrała w%2 sek.</translation>
    </message>
    <message>
        <source>%1&apos;s move</source>
        <translation>Ruch: %1</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>Wygrane: %1</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Rura</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Kula</translation>
    </message>
    <message>
        <source>Against an &amp;easy computer</source>
        <translation>Przeciw ł&amp;atwemu komputerowi</translation>
    </message>
    <message>
        <source>Against an &amp;unbeatable computer</source>
        <translation>Przeciw komputerowi nie do &amp;pokonania</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Dwóch graczy</translation>
    </message>
    <message>
        <source>Against the &amp;computer</source>
        <translation>Przeciw &amp;komputerowi</translation>
    </message>
    <message>
        <source>An easy computer plays from the next New Game</source>
        <translation>Od następnej Nowej gry gra łatwy komputer</translation>
    </message>
    <message>
        <source>An unbeatable computer plays from the next New Game</source>
        <translation>Od następnej Nowej gry gra komputer nie do pokonania</translation>
    </message>
    <message>
        <source>Two players from the next New Game: Ball and Tube take turns</source>
        <translation>Od następnej Nowej gry dwóch graczy: Kula i Rura grają na zmianę</translation>
    </message>
    <message>
        <source>The computer plays from the next New Game</source>
        <translation>Od następnej Nowej gry gra komputer</translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Mamy zwycięzcę</translation>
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
        <source>It is a link made by another user</source>
        <translation>To dowiązanie utworzone przez innego użytkownika</translation>
    </message>
    <message>
        <source>It is a link to a file that holds more than a best record</source>
        <translation>To dowiązanie do pliku, który zawiera więcej niż rekord</translation>
    </message>
    <message>
        <source>Its folder has been removed</source>
        <translation>Jego folder został usunięty</translation>
    </message>
    <message>
        <source>Another copy of the game has held its lock for too long</source>
        <translation>Inna kopia gry zbyt długo trzyma jego blokadę</translation>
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
