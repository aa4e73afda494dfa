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
        <translation>Ctrl+N zaczyna nową grę. Na planszy strzałki przesuwają kursor, Spacja stawia twój pionek, klawisze 1–9 stawiają go na polu o tym numerze.</translation>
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
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message numerus="yes">
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <extracomment>%2 is the time, a whole number of seconds such as &quot;3&quot;.</extracomment>
        <translation>
            <numerusform>Mistrz: %1. Czas gry: %2 sekunda. Data: %3.</numerusform>
            <numerusform>Mistrz: %1. Czas gry: %2 sekundy. Data: %3.</numerusform>
            <numerusform>Mistrz: %1. Czas gry: %2 sekund. Data: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, Tube&apos;s line</source>
        <translation>%1, linia Obręczy</translation>
    </message>
    <message>
        <source>%1, Ball&apos;s line</source>
        <translation>%1, linia Kuli</translation>
    </message>
    <message>
        <source>taken by Ball</source>
        <translation>zajęte przez Kulę</translation>
    </message>
    <message>
        <source>taken by Tube</source>
        <translation>zajęte przez Obręcz</translation>
    </message>
    <message>
        <source>Tube in %1</source>
        <extracomment>%1 is the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>Obręcz: %1</translation>
    </message>
    <message>
        <source>Ball in %1</source>
        <extracomment>%1 is the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>Kula: %1</translation>
    </message>
    <message numerus="yes">
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <comment>a time with a fraction</comment>
        <extracomment>%2 is the time, such as &quot;3.25&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Mistrz: %1. Czas gry: %2 sekundy. Data: %3.</numerusform>
            <numerusform>Mistrz: %1. Czas gry: %2 sekundy. Data: %3.</numerusform>
            <numerusform>Mistrz: %1. Czas gry: %2 sekundy. Data: %3.</numerusform>
        </translation>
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
        <translation>Wow, rekord świata zmiażdżony</translation>
    </message>
    <message>
        <source>May I have your autograph?</source>
        <translation>Czy mogę prosić o autograf?</translation>
    </message>
    <message>
        <source>World Record Holder</source>
        <translation>Nowy rekord świata</translation>
    </message>
    <message numerus="yes">
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <extracomment>%1 is the time, a whole number of seconds such as &quot;12&quot;.</extracomment>
        <translation>
            <numerusform>Inna gra właśnie ustanowiła rekord wynoszący %1 sekundę, którego ta wygrana nie pobija.</numerusform>
            <numerusform>Inna gra właśnie ustanowiła rekord wynoszący %1 sekundy, którego ta wygrana nie pobija.</numerusform>
            <numerusform>Inna gra właśnie ustanowiła rekord wynoszący %1 sekund, którego ta wygrana nie pobija.</numerusform>
        </translation>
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
    <message>
        <source>Anonymous</source>
        <extracomment>The name of a record whose winner gave none.</extracomment>
        <translation>Anonim</translation>
    </message>
    <message numerus="yes">
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time, such as &quot;12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Inna gra właśnie ustanowiła rekord wynoszący %1 sekundy, którego ta wygrana nie pobija.</numerusform>
            <numerusform>Inna gra właśnie ustanowiła rekord wynoszący %1 sekundy, którego ta wygrana nie pobija.</numerusform>
            <numerusform>Inna gra właśnie ustanowiła rekord wynoszący %1 sekundy, którego ta wygrana nie pobija.</numerusform>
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
        <translation>Zorvane &apos;97: kółko i krzyżyk, Kula przeciw Obręczy, przeciw komputerowi.
Rekord jest zapisywany w pliku record.dat w katalogu, z którego uruchomiono grę.
Przyjmowane są też opcje samego Qt, takie jak -platform NAZWA i -display NAZWA.
Klawisze, plik rekordu i zmienne środowiskowe opisuje strona podręcznika zorvane(6): man zorvane</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <translation>Pokaż wersję i zakończ.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Użycie: %1 [opcje]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Brak wartości po „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nieznane opcje: %1.</translation>
    </message>
    <message>
        <source>%1: cannot open a window with the platform &quot;%2&quot;</source>
        <translation>%1: nie można otworzyć okna na platformie „%2”</translation>
    </message>
    <message>
        <source>%1: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>%1: brak ekranu, na którym można otworzyć okno (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>%1: cannot open a window on the display &quot;%2&quot;</source>
        <translation>%1: nie można otworzyć okna na ekranie „%2”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>nieoczekiwany argument „%1”.</translation>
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
        <translation>&amp;Zakończ</translation>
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
        <translation>Zakończ</translation>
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
        <translation>Obręcz</translation>
    </message>
    <message>
        <source>Arrow keys move over the cells, Space or Enter places your piece, 1 to 9 place it in that cell, B or T picks the Ball or the Tube</source>
        <translation>Strzałki przesuwają kursor po polach, Spacja lub Enter stawia twój pionek, klawisze 1–9 stawiają go na polu o tym numerze, K lub O wybiera Kulę lub Obręcz</translation>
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
    <message>
        <source>Take &amp;back</source>
        <translation>&amp;Cofnij ruch</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>P&amp;odpowiedź</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statystyki</translation>
    </message>
    <message>
        <source>Taken back</source>
        <translation>Cofnięto</translation>
    </message>
    <message>
        <source>Ball from %1</source>
        <translation>Kula zdjęta: %1</translation>
    </message>
    <message>
        <source>Tube from %1</source>
        <translation>Obręcz zdjęta: %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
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
    <message numerus="yes">
        <source>%1 seconds </source>
        <extracomment>%1 is the time, a whole number of seconds such as &quot;3&quot;; the blank at the end keeps the text off the panel&apos;s edge.</extracomment>
        <translation>
            <numerusform>%1 sekunda </numerusform>
            <numerusform>%1 sekundy </numerusform>
            <numerusform>%1 sekund </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds </source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time, such as &quot;3.25&quot;; the blank at the end keeps the text off the panel&apos;s edge. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>%1 sekundy </numerusform>
            <numerusform>%1 sekundy </numerusform>
            <numerusform>%1 sekundy </numerusform>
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
        <translation>Zaprojektowane i napisane przez zespół Zorvane.</translation>
    </message>
    <message>
        <source>Do you want to quit?</source>
        <translation>Chcesz zakończyć grę?</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Poddajesz się?</translation>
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
        <translation>Wygrywasz rzut monetą. Ok, zaczynaj. Kliknij wybrane pole.</translation>
    </message>
    <message>
        <source>The CPU won the coin toss. I will start this time.</source>
        <translation>CPU wygrał rzut monetą. Tym razem ja zaczynam.</translation>
    </message>
    <message>
        <source>Move taken back. Your turn.</source>
        <translation>Ruch cofnięty. Twoja kolej.</translation>
    </message>
    <message>
        <source>Move taken back. This game can no longer set the best record.</source>
        <translation>Ruch cofnięty. Ta gra nie może już ustanowić rekordu.</translation>
    </message>
    <message>
        <source>Hint given. This game can no longer set the best record.</source>
        <translation>Podano podpowiedź. Ta gra nie może już ustanowić rekordu.</translation>
    </message>
    <message>
        <source>Move taken back. Ball to move.</source>
        <translation>Ruch cofnięty. Ruch Kuli.</translation>
    </message>
    <message>
        <source>Move taken back. Tube to move.</source>
        <translation>Ruch cofnięty. Ruch Obręczy.</translation>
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
        <translation>kliknąć Kulę lub Obręcz, by ją wybrać, potem pole, by ją postawić</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Strzałki</translation>
    </message>
    <message>
        <source>move over the cells</source>
        <translation>przesuwać kursor po polach</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Spacja lub Enter</translation>
    </message>
    <message>
        <source>place your piece in the cell you are on</source>
        <translation>postawić pionek na polu, na którym jest kursor</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1–9</translation>
    </message>
    <message>
        <source>place it in that cell, counted from the top left, row by row</source>
        <translation>postawić go na polu o tym numerze, licząc od lewego górnego rogu, wiersz po wierszu</translation>
    </message>
    <message>
        <source>B or T</source>
        <translation>K lub O</translation>
    </message>
    <message>
        <source>pick the Ball or the Tube</source>
        <translation>wybrać Kulę lub Obręcz</translation>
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
        <translation>zakończyć grę</translation>
    </message>
    <message>
        <source>F10, Alt+O, Alt+P, Alt+H</source>
        <translation>F10, Alt+O, Alt+G, Alt+P</translation>
    </message>
    <message>
        <source>open the Options, Play and Help menus</source>
        <translation>otworzyć menu Opcje, Graj i Pomoc</translation>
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
        <translation>Wybierz Kulę lub Obręcz; potem gracze na zmianę stawiają pionki na dziewięciu polach. Trzy w wierszu, kolumnie lub na przekątnej wygrywają; pełna plansza bez linii to remis. Rzut monetą decyduje, kto zaczyna.</translation>
    </message>
    <message>
        <source>Who plays</source>
        <translation>Kto gra</translation>
    </message>
    <message>
        <source>The Play menu chooses the computer, an easy computer, an unbeatable computer or two players at one keyboard. The choice starts with the next New Game.</source>
        <translation>W menu Graj wybierasz komputer, łatwy komputer, komputer nie do pokonania albo dwóch graczy przy jednej klawiaturze. Wybór działa od następnej Nowej gry.</translation>
    </message>
    <message>
        <source>The record</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Beat the computer faster than the best time and your name is kept as the record. Only games against the computer count.</source>
        <translation>Pokonaj komputer w czasie krótszym niż obecny rekord, a twoje imię zostanie zapisane jako nowy rekord. Liczą się tylko gry z komputerem.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Ctrl+Z, Ctrl+H, Ctrl+T</source>
        <translation>Ctrl+Z, Ctrl+H, Ctrl+T</translation>
    </message>
    <message>
        <source>take back, hint, statistics (Play menu)</source>
        <translation>cofnij ruch, podpowiedź, statystyki (menu Graj)</translation>
    </message>
</context>
<context>
    <name>zv::KeyboardCursor</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Wiersz %1, kolumna %2</translation>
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
        <translation>O</translation>
    </message>
</context>
<context>
    <name>zv::Limits</name>
    <message>
        <source>only %1 files may be open at once, and the game needs %2 (see ulimit -n)</source>
        <translation>limit jednocześnie otwartych plików: %1, a gra potrzebuje %2 (zob. ulimit -n)</translation>
    </message>
    <message>
        <source>only %1 MiB of memory may be used, and the game needs %2 (see ulimit -v)</source>
        <translation>limit pamięci: %1 MiB, a gra potrzebuje %2 MiB (zob. ulimit -v)</translation>
    </message>
    <message>
        <source>only %1 processes and threads may run at once for this user, and the game needs %2 (see ulimit -u)</source>
        <translation>limit jednocześnie działających procesów i wątków tego użytkownika: %1, a gra potrzebuje %2 (zob. ulimit -u)</translation>
    </message>
    <message>
        <source>only %1 KiB of stack may be used, and the game needs %2 (see ulimit -s)</source>
        <translation>limit stosu: %1 KiB, a gra potrzebuje %2 KiB (zob. ulimit -s)</translation>
    </message>
    <message>
        <source>no thread can be started for the game, as this user runs too many processes and threads (see ulimit -u)</source>
        <translation>nie można uruchomić wątku dla gry, bo ten użytkownik ma uruchomionych zbyt wiele procesów i wątków (zob. ulimit -u)</translation>
    </message>
</context>
<context>
    <name>zv::PlayMode</name>
    <message>
        <source>Tube</source>
        <translation>Obręcz</translation>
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
        <translation>Od następnej Nowej gry dwóch graczy: Kula i Obręcz na zmianę</translation>
    </message>
    <message>
        <source>The computer plays from the next New Game</source>
        <translation>Od następnej Nowej gry gra komputer</translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Mamy zwycięzcę</translation>
    </message>
    <message>
        <source>Tube won the coin toss. Tube to move.</source>
        <translation>Obręcz wygrała rzut monetą. Kolej Obręczy.</translation>
    </message>
    <message>
        <source>Ball won the coin toss. Ball to move.</source>
        <translation>Kula wygrała rzut monetą. Kolej Kuli.</translation>
    </message>
    <message>
        <source>Tube to move</source>
        <translation>Kolej Obręczy</translation>
    </message>
    <message>
        <source>Ball to move</source>
        <translation>Kolej Kuli</translation>
    </message>
    <message numerus="yes">
        <source>Tube won in%1 seconds</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Obręcz wygrała w%1 sekundy</numerusform>
            <numerusform>Obręcz wygrała w%1 sekundy</numerusform>
            <numerusform>Obręcz wygrała w%1 sekundy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tube won in%1 seconds</source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12&quot;, a whole number of seconds.</extracomment>
        <translation>
            <numerusform>Obręcz wygrała w%1 sekundę</numerusform>
            <numerusform>Obręcz wygrała w%1 sekundy</numerusform>
            <numerusform>Obręcz wygrała w%1 sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ball won in%1 seconds</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Kula wygrała w%1 sekundy</numerusform>
            <numerusform>Kula wygrała w%1 sekundy</numerusform>
            <numerusform>Kula wygrała w%1 sekundy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ball won in%1 seconds</source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12&quot;, a whole number of seconds.</extracomment>
        <translation>
            <numerusform>Kula wygrała w%1 sekundę</numerusform>
            <numerusform>Kula wygrała w%1 sekundy</numerusform>
            <numerusform>Kula wygrała w%1 sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Tube&apos;s move</source>
        <translation>Ruch Obręczy</translation>
    </message>
    <message>
        <source>Ball&apos;s move</source>
        <translation>Ruch Kuli</translation>
    </message>
    <message>
        <source>Tube wins</source>
        <translation>Wygrane Obręczy</translation>
    </message>
    <message>
        <source>Ball wins</source>
        <translation>Wygrane Kuli</translation>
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
    <message numerus="yes">
        <source>You won in %1 seconds </source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end. A whole number of seconds.</extracomment>
        <translation>
            <numerusform>Wygrywasz w %1 sekundę </numerusform>
            <numerusform>Wygrywasz w %1 sekundy </numerusform>
            <numerusform>Wygrywasz w %1 sekund </numerusform>
        </translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Mamy zwycięzcę</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Przegrana</translation>
    </message>
    <message numerus="yes">
        <source>You won in %1 seconds </source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3.25&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Wygrywasz w %1 sekundy </numerusform>
            <numerusform>Wygrywasz w %1 sekundy </numerusform>
            <numerusform>Wygrywasz w %1 sekundy </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::SystemReason</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Operacja niedozwolona</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Nie ma takiego pliku ani katalogu</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Przerwane wywołanie systemowe</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Nie ma takiego urządzenia ani adresu</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Błędny deskryptor pliku</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Zasób chwilowo niedostępny</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Nie można przydzielić pamięci</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Brak dostępu</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Urządzenie lub zasób zajęty</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Plik istnieje</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Błędne dowiązanie między urządzeniami</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Nie ma takiego urządzenia</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Nie jest katalogiem</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Jest katalogiem</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Nieprawidłowy argument</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Zbyt wiele otwartych plików w systemie</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zbyt wiele otwartych plików</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Plik wykonywalny zajęty</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Plik za duży</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Brak miejsca na urządzeniu</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>System plików tylko do odczytu</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Zbyt wiele dowiązań</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nazwa pliku jest za długa</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>Brak dostępnych blokad</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zbyt wiele poziomów dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Wartość za duża dla określonego typu danych</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Operacja nie jest obsługiwana</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Nieaktualny uchwyt pliku</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Przekroczony limit dyskowy</translation>
    </message>
</context>
<context>
    <name>zv::StatisticsWindow</name>
    <message>
        <source>The easy computer</source>
        <translation>Łatwy komputer</translation>
    </message>
    <message>
        <source>The unbeatable computer</source>
        <translation>Komputer nie do pokonania</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dwóch graczy</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>Komputer</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) played since the game started.</source>
        <translation>
            <numerusform>%n gra rozegrana od początku.</numerusform>
            <numerusform>%n gry rozegrane od początku.</numerusform>
            <numerusform>%n gier rozegranych od początku.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Games since the start</source>
        <translation>Gry od początku</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Rozegrane</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Przegrane</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Remisy</translation>
    </message>
    <message>
        <source>Longest run of wins</source>
        <translation>Najdłuższa seria wygranych</translation>
    </message>
    <message>
        <source>Fastest win (seconds)</source>
        <translation>Najszybsza wygrana (sekundy)</translation>
    </message>
    <message>
        <source>no win yet</source>
        <translation>jeszcze bez wygranej</translation>
    </message>
    <message>
        <source>With two players, won and lost are counted for the Ball.</source>
        <translation>Przy dwóch graczach wygrane i przegrane liczą się dla Kuli.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Kula i Obręcz</translation>
    </message>
</context>
</TS>
