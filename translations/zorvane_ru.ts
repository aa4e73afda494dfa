<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Reader</name>
    <message>
        <source>Your move</source>
        <translation>Ваш ход</translation>
    </message>
    <message>
        <source>Computer&apos;s move</source>
        <translation>Ход компьютера</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Выигрышная линия</translation>
    </message>
    <message>
        <source>Best Record</source>
        <translation>Лучший рекорд</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. On the board the arrow keys move, Space places your piece, 1 to 9 place it in that cell.</source>
        <translation>Ctrl+N начинает новую игру. На доске стрелки перемещают курсор, Пробел ставит вашу фигуру, клавиши 1–9 ставят её в клетку с этим номером.</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Ваша очередь</translation>
    </message>
    <message>
        <source>No best record yet</source>
        <translation>Рекорда пока нет</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ряд %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
    <message>
        <source>Diagonal from top left</source>
        <translation>Диагональ из левого верхнего угла</translation>
    </message>
    <message>
        <source>Diagonal from top right</source>
        <translation>Диагональ из правого верхнего угла</translation>
    </message>
    <message>
        <source>%1, your line</source>
        <translation>%1, ваша линия</translation>
    </message>
    <message>
        <source>%1, the computer&apos;s line</source>
        <translation>%1, линия компьютера</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message numerus="yes">
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <extracomment>%2 is the time, a whole number of seconds such as &quot;3&quot;.</extracomment>
        <translation>
            <numerusform>Чемпион: %1. Время игры: %2 секунда. Дата: %3.</numerusform>
            <numerusform>Чемпион: %1. Время игры: %2 секунды. Дата: %3.</numerusform>
            <numerusform>Чемпион: %1. Время игры: %2 секунд. Дата: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, Tube&apos;s line</source>
        <translation>%1, линия Кольца</translation>
    </message>
    <message>
        <source>%1, Ball&apos;s line</source>
        <translation>%1, линия Шара</translation>
    </message>
    <message>
        <source>taken by Ball</source>
        <translation>занята Шаром</translation>
    </message>
    <message>
        <source>taken by Tube</source>
        <translation>занята Кольцом</translation>
    </message>
    <message>
        <source>Tube in %1</source>
        <extracomment>%1 is the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>Кольцо: %1</translation>
    </message>
    <message>
        <source>Ball in %1</source>
        <extracomment>%1 is the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>Шар: %1</translation>
    </message>
    <message numerus="yes">
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <comment>a time with a fraction</comment>
        <extracomment>%2 is the time, such as &quot;3.25&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Чемпион: %1. Время игры: %2 секунды. Дата: %3.</numerusform>
            <numerusform>Чемпион: %1. Время игры: %2 секунды. Дата: %3.</numerusform>
            <numerusform>Чемпион: %1. Время игры: %2 секунды. Дата: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Край</translation>
    </message>
</context>
<context>
    <name>zv::BestRecord</name>
    <message>
        <source>New record established</source>
        <translation>Установлен новый рекорд</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Поздравляем</translation>
    </message>
    <message>
        <source>Wow you have destroyed the World Record</source>
        <translation>Ух ты, вы побили мировой рекорд</translation>
    </message>
    <message>
        <source>May I have your autograph?</source>
        <translation>Можно ваш автограф?</translation>
    </message>
    <message>
        <source>World Record Holder</source>
        <translation>Рекордсмен мира</translation>
    </message>
    <message numerus="yes">
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <extracomment>%1 is the time, a whole number of seconds such as &quot;12&quot;.</extracomment>
        <translation>
            <numerusform>Другая игра только что поставила рекорд в %1 секунду, который эта победа не бьёт.</numerusform>
            <numerusform>Другая игра только что поставила рекорд в %1 секунды, который эта победа не бьёт.</numerusform>
            <numerusform>Другая игра только что поставила рекорд в %1 секунд, который эта победа не бьёт.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best Record file</source>
        <translation>Файл рекорда</translation>
    </message>
    <message>
        <source>Cannot read the best record file &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать файл рекорда «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create the best record file &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать файл рекорда «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write the best record file &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать файл рекорда «%1»: %2</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <extracomment>The name of a record whose winner gave none.</extracomment>
        <translation>Аноним</translation>
    </message>
    <message numerus="yes">
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time, such as &quot;12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Другая игра только что поставила рекорд в %1 секунды, который эта победа не бьёт.</numerusform>
            <numerusform>Другая игра только что поставила рекорд в %1 секунды, который эта победа не бьёт.</numerusform>
            <numerusform>Другая игра только что поставила рекорд в %1 секунды, который эта победа не бьёт.</numerusform>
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
        <translation>Zorvane &apos;97: крестики-нолики, Шар против Кольца, против компьютера.
Рекорд хранится в файле record.dat в папке, из которой запущена игра.
Принимаются и собственные параметры Qt, например -platform ИМЯ и -display ИМЯ.
Клавиши, файл рекорда и переменные окружения описаны на странице руководства zorvane(6): man zorvane</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Использование: %1 [параметры]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Не хватает значения после «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Неизвестные параметры: %1.</translation>
    </message>
    <message>
        <source>%1: cannot open a window with the platform &quot;%2&quot;</source>
        <translation>%1: невозможно открыть окно на платформе «%2»</translation>
    </message>
    <message>
        <source>%1: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>%1: нет дисплея, на котором можно открыть окно (не задана ни DISPLAY, ни WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>%1: cannot open a window on the display &quot;%2&quot;</source>
        <translation>%1: невозможно открыть окно на дисплее «%2»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>неожиданный аргумент «%1».</translation>
    </message>
</context>
<context>
    <name>zv::Form1</name>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Рекорды</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Информация</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Status Messages:</source>
        <translation>Сообщения:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Победы</translation>
    </message>
    <message>
        <source>My Pieces</source>
        <translation>Мои фигуры</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Шар</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Кольцо</translation>
    </message>
    <message>
        <source>Arrow keys move over the cells, Space or Enter places your piece, 1 to 9 place it in that cell, B or T picks the Ball or the Tube</source>
        <translation>Стрелки перемещают курсор по клеткам, Пробел или Enter ставят вашу фигуру, клавиши 1–9 ставят её в клетку с этим номером, Ш или К выбирают Шар или Кольцо</translation>
    </message>
    <message>
        <source>Zorvane &apos;97 logo</source>
        <translation>Логотип Zorvane &apos;97</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Вы</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Your wins</source>
        <translation>Ваши победы</translation>
    </message>
    <message>
        <source>Computer&apos;s wins</source>
        <translation>Победы компьютера</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Со&amp;перник</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>Take &amp;back</source>
        <translation>&amp;Отменить ход</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Подсказка</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Статистика</translation>
    </message>
    <message>
        <source>Taken back</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Ball from %1</source>
        <translation>Шар снят: %1</translation>
    </message>
    <message>
        <source>Tube from %1</source>
        <translation>Кольцо снято: %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
</context>
<context>
    <name>zv::Form2</name>
    <message>
        <source>Best Record</source>
        <translation>Лучший рекорд</translation>
    </message>
    <message>
        <source>CHAMPION:</source>
        <translation>ЧЕМПИОН:</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Время игры:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds </source>
        <extracomment>%1 is the time, a whole number of seconds such as &quot;3&quot;; the blank at the end keeps the text off the panel&apos;s edge.</extracomment>
        <translation>
            <numerusform>%1 секунда </numerusform>
            <numerusform>%1 секунды </numerusform>
            <numerusform>%1 секунд </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds </source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time, such as &quot;3.25&quot;; the blank at the end keeps the text off the panel&apos;s edge. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>%1 секунды </numerusform>
            <numerusform>%1 секунды </numerusform>
            <numerusform>%1 секунды </numerusform>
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
        <translation>Придумано и написано командой Zorvane.</translation>
    </message>
    <message>
        <source>Do you want to quit?</source>
        <translation>Вы хотите выйти?</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Сдаётесь?</translation>
    </message>
</context>
<context>
    <name>zv::GameFlow</name>
    <message>
        <source>Pick the PIECE you want to use in this game</source>
        <translation>Выберите ФИГУРУ, которой будете играть в этой игре</translation>
    </message>
    <message>
        <source>You won the coin toss. Ok start the game. Click in the spot you wish.</source>
        <translation>Вы выиграли жребий. Начинайте: щёлкните по любой клетке.</translation>
    </message>
    <message>
        <source>The CPU won the coin toss. I will start this time.</source>
        <translation>CPU выиграл жребий. В этот раз начинаю я.</translation>
    </message>
    <message>
        <source>Move taken back. Your turn.</source>
        <translation>Ход отменён. Ваша очередь.</translation>
    </message>
    <message>
        <source>Move taken back. This game can no longer set the best record.</source>
        <translation>Ход отменён. Эта игра больше не может установить рекорд.</translation>
    </message>
    <message>
        <source>Hint given. This game can no longer set the best record.</source>
        <translation>Подсказка дана. Эта игра больше не может установить рекорд.</translation>
    </message>
    <message>
        <source>Move taken back. Ball to move.</source>
        <translation>Ход отменён. Ходит Шар.</translation>
    </message>
    <message>
        <source>Move taken back. Tube to move.</source>
        <translation>Ход отменён. Ходит Кольцо.</translation>
    </message>
</context>
<context>
    <name>zv::HowToPlay</name>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>click the Ball or the Tube to pick it, then a cell to place it</source>
        <translation>щёлкнуть по Шару или Кольцу, чтобы выбрать фигуру, затем по клетке, чтобы её поставить</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>move over the cells</source>
        <translation>перемещать курсор по клеткам</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Пробел или Enter</translation>
    </message>
    <message>
        <source>place your piece in the cell you are on</source>
        <translation>поставить фигуру в клетку, где стоит курсор</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1–9</translation>
    </message>
    <message>
        <source>place it in that cell, counted from the top left, row by row</source>
        <translation>поставить её в клетку с этим номером, считая с левого верхнего угла по рядам</translation>
    </message>
    <message>
        <source>B or T</source>
        <translation>Ш или К</translation>
    </message>
    <message>
        <source>pick the Ball or the Tube</source>
        <translation>выбрать Шар или Кольцо</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>the best record</source>
        <translation>лучший рекорд</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>who made the game</source>
        <translation>кто сделал игру</translation>
    </message>
    <message>
        <source>Ctrl+X or Ctrl+Q</source>
        <translation>Ctrl+X или Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>выйти из игры</translation>
    </message>
    <message>
        <source>F10, Alt+O, Alt+P, Alt+H</source>
        <translation>F10, Alt+И, Alt+П, Alt+С</translation>
    </message>
    <message>
        <source>open the Options, Play and Help menus</source>
        <translation>открыть меню «Игра», «Соперник» и «Справка»</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this window</source>
        <translation>это окно</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Pick the Ball or the Tube, then take turns placing pieces on the nine cells. Three in a row, a column or a diagonal win; a full board with no line is a draw. A coin toss decides who opens.</source>
        <translation>Выберите Шар или Кольцо, затем игроки по очереди ставят фигуры на девять клеток. Три в ряд, в столбец или по диагонали побеждают; полная доска без линии — ничья. Кто начинает, решает жребий.</translation>
    </message>
    <message>
        <source>Who plays</source>
        <translation>Кто играет</translation>
    </message>
    <message>
        <source>The Play menu chooses the computer, an easy computer, an unbeatable computer or two players at one keyboard. The choice starts with the next New Game.</source>
        <translation>В меню «Соперник» выбирается компьютер, лёгкий компьютер, непобедимый компьютер или два игрока за одной клавиатурой. Выбор действует с ближайшей новой игры.</translation>
    </message>
    <message>
        <source>The record</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Beat the computer faster than the best time and your name is kept as the record. Only games against the computer count.</source>
        <translation>Обыграйте компьютер быстрее лучшего времени, и ваше имя останется в рекордах. Считаются только игры против компьютера.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Ctrl+Z, Ctrl+H, Ctrl+T</source>
        <translation>Ctrl+Z, Ctrl+H, Ctrl+T</translation>
    </message>
    <message>
        <source>take back, hint, statistics (Play menu)</source>
        <translation>отмена хода, подсказка, статистика (меню «Игра»)</translation>
    </message>
</context>
<context>
    <name>zv::KeyboardCursor</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ряд %1, столбец %2</translation>
    </message>
    <message>
        <source>B</source>
        <comment>the key that picks the Ball</comment>
        <extracomment>The key that picks a piece: the first letter of the piece&apos;s name, one letter, which must differ from the other piece&apos;s key.</extracomment>
        <translation>Ш</translation>
    </message>
    <message>
        <source>T</source>
        <comment>the key that picks the Tube</comment>
        <translation>К</translation>
    </message>
</context>
<context>
    <name>zv::Limits</name>
    <message>
        <source>only %1 files may be open at once, and the game needs %2 (see ulimit -n)</source>
        <translation>предел одновременно открытых файлов: %1, а игре нужно %2 (см. ulimit -n)</translation>
    </message>
    <message>
        <source>only %1 MiB of memory may be used, and the game needs %2 (see ulimit -v)</source>
        <translation>предел памяти: %1 МиБ, а игре нужно %2 МиБ (см. ulimit -v)</translation>
    </message>
    <message>
        <source>only %1 processes and threads may run at once for this user, and the game needs %2 (see ulimit -u)</source>
        <translation>предел одновременно работающих процессов и потоков этого пользователя: %1, а игре нужно %2 (см. ulimit -u)</translation>
    </message>
    <message>
        <source>only %1 KiB of stack may be used, and the game needs %2 (see ulimit -s)</source>
        <translation>предел стека: %1 КиБ, а игре нужно %2 КиБ (см. ulimit -s)</translation>
    </message>
    <message>
        <source>no thread can be started for the game, as this user runs too many processes and threads (see ulimit -u)</source>
        <translation>невозможно запустить поток для игры: у этого пользователя запущено слишком много процессов и потоков (см. ulimit -u)</translation>
    </message>
</context>
<context>
    <name>zv::PlayMode</name>
    <message>
        <source>Tube</source>
        <translation>Кольцо</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Шар</translation>
    </message>
    <message>
        <source>Against an &amp;easy computer</source>
        <translation>Против &amp;лёгкого компьютера</translation>
    </message>
    <message>
        <source>Against an &amp;unbeatable computer</source>
        <translation>Против &amp;непобедимого компьютера</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Два игрока</translation>
    </message>
    <message>
        <source>Against the &amp;computer</source>
        <translation>Против &amp;компьютера</translation>
    </message>
    <message>
        <source>An easy computer plays from the next New Game</source>
        <translation>Со следующей новой игры играет лёгкий компьютер</translation>
    </message>
    <message>
        <source>An unbeatable computer plays from the next New Game</source>
        <translation>Со следующей новой игры играет непобедимый компьютер</translation>
    </message>
    <message>
        <source>Two players from the next New Game: Ball and Tube take turns</source>
        <translation>Со следующей игры два игрока: Шар и Кольцо по очереди</translation>
    </message>
    <message>
        <source>The computer plays from the next New Game</source>
        <translation>Со следующей новой игры играет компьютер</translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Есть победитель!</translation>
    </message>
    <message>
        <source>Tube won the coin toss. Tube to move.</source>
        <translation>Кольцо выиграло жребий. Ходит Кольцо.</translation>
    </message>
    <message>
        <source>Ball won the coin toss. Ball to move.</source>
        <translation>Шар выиграл жребий. Ходит Шар.</translation>
    </message>
    <message>
        <source>Tube to move</source>
        <translation>Ходит Кольцо</translation>
    </message>
    <message>
        <source>Ball to move</source>
        <translation>Ходит Шар</translation>
    </message>
    <message numerus="yes">
        <source>Tube won in%1 seconds</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Кольцо победило за%1 секунды</numerusform>
            <numerusform>Кольцо победило за%1 секунды</numerusform>
            <numerusform>Кольцо победило за%1 секунды</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tube won in%1 seconds</source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12&quot;, a whole number of seconds.</extracomment>
        <translation>
            <numerusform>Кольцо победило за%1 секунду</numerusform>
            <numerusform>Кольцо победило за%1 секунды</numerusform>
            <numerusform>Кольцо победило за%1 секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ball won in%1 seconds</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Шар победил за%1 секунды</numerusform>
            <numerusform>Шар победил за%1 секунды</numerusform>
            <numerusform>Шар победил за%1 секунды</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ball won in%1 seconds</source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12&quot;, a whole number of seconds.</extracomment>
        <translation>
            <numerusform>Шар победил за%1 секунду</numerusform>
            <numerusform>Шар победил за%1 секунды</numerusform>
            <numerusform>Шар победил за%1 секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Tube&apos;s move</source>
        <translation>Ход Кольца</translation>
    </message>
    <message>
        <source>Ball&apos;s move</source>
        <translation>Ход Шара</translation>
    </message>
    <message>
        <source>Tube wins</source>
        <translation>Победы Кольца</translation>
    </message>
    <message>
        <source>Ball wins</source>
        <translation>Победы Шара</translation>
    </message>
</context>
<context>
    <name>zv::RecordFile</name>
    <message>
        <source>It is not a regular file</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist</source>
        <translation>Это ссылка на несуществующий файл</translation>
    </message>
    <message>
        <source>It is a link to something other than a file</source>
        <translation>Это ссылка не на файл</translation>
    </message>
    <message>
        <source>It is a link to a file that holds no best record</source>
        <translation>Это ссылка на файл без рекорда</translation>
    </message>
    <message>
        <source>It is a link made by another user</source>
        <translation>Это ссылка, созданная другим пользователем</translation>
    </message>
    <message>
        <source>It is a link to a file that holds more than a best record</source>
        <translation>Это ссылка на файл, в котором есть не только рекорд</translation>
    </message>
    <message>
        <source>Its folder has been removed</source>
        <translation>Папка файла удалена</translation>
    </message>
    <message>
        <source>Another copy of the game has held its lock for too long</source>
        <translation>Другая копия игры слишком долго держит его блокировку</translation>
    </message>
</context>
<context>
    <name>zv::Referee</name>
    <message>
        <source>Nobody won this game, you are playing good</source>
        <translation>Никто не выиграл эту игру, вы играете хорошо</translation>
    </message>
    <message numerus="yes">
        <source>You won in %1 seconds </source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end. A whole number of seconds.</extracomment>
        <translation>
            <numerusform>Вы выиграли за %1 секунду </numerusform>
            <numerusform>Вы выиграли за %1 секунды </numerusform>
            <numerusform>Вы выиграли за %1 секунд </numerusform>
        </translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Есть победитель!</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Вы проиграли</translation>
    </message>
    <message numerus="yes">
        <source>You won in %1 seconds </source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3.25&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Вы выиграли за %1 секунды </numerusform>
            <numerusform>Вы выиграли за %1 секунды </numerusform>
            <numerusform>Вы выиграли за %1 секунды </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::SystemReason</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Операция не позволена</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Нет такого файла или каталога</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Прерван системный вызов</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ошибка ввода/вывода</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Нет такого устройства или адреса</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Неправильный дескриптор файла</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Ресурс временно недоступен</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Невозможно выделить память</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Отказано в доступе</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Устройство или ресурс занято</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Файл существует</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Неверная ссылка между устройствами</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Нет такого устройства</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Это не каталог</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Это каталог</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Недопустимый аргумент</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Слишком много открытых файлов в системе</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Текстовый файл занят</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файл слишком велик</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>На устройстве не осталось свободного места</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Слишком много ссылок</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>Нет доступных блокировок</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Слишком много уровней символьных ссылок</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Значение слишком велико для данного типа данных</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Операция не поддерживается</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Устаревший дескриптор файла</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Превышена дисковая квота</translation>
    </message>
</context>
<context>
    <name>zv::StatisticsWindow</name>
    <message>
        <source>The easy computer</source>
        <translation>Лёгкий компьютер</translation>
    </message>
    <message>
        <source>The unbeatable computer</source>
        <translation>Непобедимый компьютер</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Два игрока</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>Компьютер</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) played since the game started.</source>
        <translation>
            <numerusform>%n игра сыграна с начала.</numerusform>
            <numerusform>%n игры сыграны с начала.</numerusform>
            <numerusform>%n игр сыграно с начала.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Games since the start</source>
        <translation>Игры с начала</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Сыграно</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Выиграно</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Проиграно</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Вничью</translation>
    </message>
    <message>
        <source>Longest run of wins</source>
        <translation>Самая длинная серия побед</translation>
    </message>
    <message>
        <source>Fastest win (seconds)</source>
        <translation>Самая быстрая победа (секунды)</translation>
    </message>
    <message>
        <source>no win yet</source>
        <translation>побед пока нет</translation>
    </message>
    <message>
        <source>With two players, won and lost are counted for the Ball.</source>
        <translation>При двух игроках выигрыши и проигрыши считаются для Шара.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>zv::TipText</name>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Выйти из игры</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>Сообщение о состоянии</translation>
    </message>
    <message>
        <source>Ball and the Tube</source>
        <translation>Шар и Кольцо</translation>
    </message>
</context>
</TS>
