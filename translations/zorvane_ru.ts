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
        <translation>Ctrl+N начинает новую игру. На доске стрелки водят по клеткам, Пробел ставит вашу фигуру, 1–9 ставят её в эту клетку.</translation>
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
        <source>%1, %2&apos;s line</source>
        <translation>%1, линия: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>taken by %1</source>
        <translation>занято: %1</translation>
    </message>
    <message>
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <translation>Чемпион: %1. Время игры: %2 сек. Дата: %3.</translation>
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
        <translation>Ух ты вы разгромили мировой рекорд</translation>
    </message>
    <message>
        <source>May I have your autograph?</source>
        <translation>Можно ваш автограф?</translation>
    </message>
    <message>
        <source>World Record Holder</source>
        <translation>Рекордсмен мира</translation>
    </message>
    <message>
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <translation>Другая игра только что поставила рекорд %1 сек., который эта победа не бьёт.</translation>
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
</context>
<context>
    <name>zv::Form1</name>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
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
        <translation>Труба</translation>
    </message>
    <message>
        <source>Arrow keys move over the cells, Space or Enter places your piece, 1 to 9 place it in that cell, B or T picks the Ball or the Tube</source>
        <translation>Стрелки водят по клеткам, Пробел или Enter ставят вашу фигуру, 1–9 ставят её в эту клетку, B или T выбирают Шар или Трубу</translation>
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
        <source>%1 in %2</source>
        <extracomment>%1 is the piece (&quot;Ball&quot; or &quot;Tube&quot;), %2 the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Как играть</translation>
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
    <message>
        <source>%1 seconds </source>
        <extracomment>%1 is the time, such as &quot;3.25&quot;; the blank at the end keeps the text off the panel&apos;s edge.</extracomment>
        <translation>%1 сек. </translation>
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
        <translation>Вы выиграли жребий. Ok начинайте игру. Щёлкните куда хотите.</translation>
    </message>
    <message>
        <source>The CPU won the coin toss. I will start this time.</source>
        <translation>CPU выиграл жребий. В этот раз начинаю я.</translation>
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
        <translation>щёлкните Шар или Трубу, чтобы выбрать, затем клетку, чтобы поставить</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>move over the cells</source>
        <translation>водят по клеткам</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Пробел или Enter</translation>
    </message>
    <message>
        <source>place your piece in the cell you are on</source>
        <translation>ставят вашу фигуру в клетку, где вы стоите</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1–9</translation>
    </message>
    <message>
        <source>place it in that cell, counted from the top left, row by row</source>
        <translation>ставят её в эту клетку, счёт с левого верхнего угла, ряд за рядом</translation>
    </message>
    <message>
        <source>B or T</source>
        <translation>B или T</translation>
    </message>
    <message>
        <source>pick the Ball or the Tube</source>
        <translation>выбирают Шар или Трубу</translation>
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
        <translation>выход</translation>
    </message>
    <message>
        <source>F10, Alt+O, Alt+P, Alt+H</source>
        <translation>F10, Alt+П, Alt+И, Alt+С</translation>
    </message>
    <message>
        <source>open the Options, Play and Help menus</source>
        <translation>открывают меню «Параметры», «Игра» и «Справка»</translation>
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
        <translation>Выберите Шар или Трубу, затем ставьте фигуры по очереди на девять клеток. Три в ряд, в столбец или по диагонали побеждают; полная доска без линии — ничья. Кто начинает, решает жребий.</translation>
    </message>
    <message>
        <source>Who plays</source>
        <translation>Кто играет</translation>
    </message>
    <message>
        <source>The Play menu chooses the computer, an easy computer, an unbeatable computer or two players at one keyboard. The choice starts with the next New Game.</source>
        <translation>В меню «Игра» выбирается компьютер, лёгкий компьютер, непобедимый компьютер или два игрока за одной клавиатурой. Выбор действует с ближайшей новой игры.</translation>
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
</context>
<context>
    <name>zv::KeyboardCursor</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ряд %1, столбец %2</translation>
    </message>
</context>
<context>
    <name>zv::PlayMode</name>
    <message>
        <source>%1 won the coin toss. %1 to move.</source>
        <translation>%1 выигрывает жребий. Ходит %1.</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>Ходит %1</translation>
    </message>
    <message>
        <source>%1 won in%2 seconds</source>
        <translation>%1 побеждает за%2 сек.</translation>
    </message>
    <message>
        <source>%1&apos;s move</source>
        <translation>Ход: %1</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>Победы: %1</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Труба</translation>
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
        <translation>Со следующей новой игры два игрока: Шар и Труба ходят по очереди</translation>
    </message>
    <message>
        <source>The computer plays from the next New Game</source>
        <translation>Со следующей новой игры играет компьютер</translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>У нас есть победитель</translation>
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
        <translation>Его папка удалена</translation>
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
    <message>
        <source>You won in %1 seconds </source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3.25&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end.</extracomment>
        <translation>Вы выиграли за %1 сек. </translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>У нас есть победитель</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Вы проиграли</translation>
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
        <translation>Шар и Труба</translation>
    </message>
</context>
</TS>
