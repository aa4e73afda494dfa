<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Reader</name>
    <message>
        <source>Your move</source>
        <translation>Sua jogada</translation>
    </message>
    <message>
        <source>Computer&apos;s move</source>
        <translation>Jogada do computador</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Sequência vencedora</translation>
    </message>
    <message>
        <source>Best Record</source>
        <translation>Melhor recorde</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. On the board the arrow keys move, Space places your piece, 1 to 9 place it in that cell.</source>
        <translation>Ctrl+N começa uma nova partida. No tabuleiro, as setas movem o cursor, Espaço coloca sua peça e as teclas de 1 a 9 a colocam na casa com esse número.</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Sua vez</translation>
    </message>
    <message>
        <source>No best record yet</source>
        <translation>Ainda não há recorde</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>Diagonal from top left</source>
        <translation>Diagonal a partir do canto superior esquerdo</translation>
    </message>
    <message>
        <source>Diagonal from top right</source>
        <translation>Diagonal a partir do canto superior direito</translation>
    </message>
    <message>
        <source>%1, your line</source>
        <translation>%1, sua sequência</translation>
    </message>
    <message>
        <source>%1, the computer&apos;s line</source>
        <translation>%1, a sequência do computador</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message numerus="yes">
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <extracomment>%2 is the time, a whole number of seconds such as &quot;3&quot;.</extracomment>
        <translation>
            <numerusform>Campeão: %1. Duração: %2 segundo. Data: %3.</numerusform>
            <numerusform>Campeão: %1. Duração: %2 segundos. Data: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, Tube&apos;s line</source>
        <translation>%1, a sequência do Anel</translation>
    </message>
    <message>
        <source>%1, Ball&apos;s line</source>
        <translation>%1, a sequência da Bola</translation>
    </message>
    <message>
        <source>taken by Ball</source>
        <translation>ocupada pela Bola</translation>
    </message>
    <message>
        <source>taken by Tube</source>
        <translation>ocupada pelo Anel</translation>
    </message>
    <message>
        <source>Tube in %1</source>
        <extracomment>%1 is the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>Anel em %1</translation>
    </message>
    <message>
        <source>Ball in %1</source>
        <extracomment>%1 is the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>Bola em %1</translation>
    </message>
    <message numerus="yes">
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <comment>a time with a fraction</comment>
        <extracomment>%2 is the time, such as &quot;3.25&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Campeão: %1. Duração: %2 segundo. Data: %3.</numerusform>
            <numerusform>Campeão: %1. Duração: %2 segundos. Data: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Borda</translation>
    </message>
</context>
<context>
    <name>zv::BestRecord</name>
    <message>
        <source>New record established</source>
        <translation>Novo recorde estabelecido</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Parabéns</translation>
    </message>
    <message>
        <source>Wow you have destroyed the World Record</source>
        <translation>Uau, você detonou o recorde mundial</translation>
    </message>
    <message>
        <source>May I have your autograph?</source>
        <translation>Me dá um autógrafo?</translation>
    </message>
    <message>
        <source>World Record Holder</source>
        <translation>Recordista Mundial</translation>
    </message>
    <message numerus="yes">
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <extracomment>%1 is the time, a whole number of seconds such as &quot;12&quot;.</extracomment>
        <translation>
            <numerusform>Outra partida acabou de fazer um recorde de %1 segundo, que esta vitória não supera.</numerusform>
            <numerusform>Outra partida acabou de fazer um recorde de %1 segundos, que esta vitória não supera.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best Record file</source>
        <translation>Arquivo do recorde</translation>
    </message>
    <message>
        <source>Cannot read the best record file &quot;%1&quot;: %2</source>
        <translation>Não foi possível ler o arquivo do recorde “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot create the best record file &quot;%1&quot;: %2</source>
        <translation>Não foi possível criar o arquivo do recorde “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write the best record file &quot;%1&quot;: %2</source>
        <translation>Não foi possível gravar o arquivo do recorde “%1”: %2</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <extracomment>The name of a record whose winner gave none.</extracomment>
        <translation>Anônimo</translation>
    </message>
    <message numerus="yes">
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time, such as &quot;12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Outra partida acabou de fazer um recorde de %1 segundo, que esta vitória não supera.</numerusform>
            <numerusform>Outra partida acabou de fazer um recorde de %1 segundos, que esta vitória não supera.</numerusform>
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
        <translation>Zorvane &apos;97: jogo da velha, Bola contra Anel, contra o computador.
O recorde fica em record.dat, na pasta de onde o jogo é iniciado.
As opções do próprio Qt, como -platform NOME e -display NOME, também são aceitas.
As teclas, o arquivo do recorde e o ambiente estão descritos na página de manual zorvane(6): man zorvane</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta um valor depois de “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>%1: cannot open a window with the platform &quot;%2&quot;</source>
        <translation>%1: não é possível abrir uma janela com a plataforma “%2”</translation>
    </message>
    <message>
        <source>%1: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>%1: nenhuma tela onde abrir a janela (nem DISPLAY nem WAYLAND_DISPLAY está definida)</translation>
    </message>
    <message>
        <source>%1: cannot open a window on the display &quot;%2&quot;</source>
        <translation>%1: não é possível abrir uma janela na tela “%2”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado “%1”.</translation>
    </message>
</context>
<context>
    <name>zv::Form1</name>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nova partida</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Recordes</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informações</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Status Messages:</source>
        <translation>Mensagens:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Vitórias</translation>
    </message>
    <message>
        <source>My Pieces</source>
        <translation>Minhas peças</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Bola</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Anel</translation>
    </message>
    <message>
        <source>Arrow keys move over the cells, Space or Enter places your piece, 1 to 9 place it in that cell, B or T picks the Ball or the Tube</source>
        <translation>As setas andam pelas casas, Espaço ou Enter coloca sua peça, as teclas de 1 a 9 a colocam na casa com esse número, B ou A escolhe a Bola ou o Anel</translation>
    </message>
    <message>
        <source>Zorvane &apos;97 logo</source>
        <translation>Logotipo do Zorvane &apos;97</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Your wins</source>
        <translation>Suas vitórias</translation>
    </message>
    <message>
        <source>Computer&apos;s wins</source>
        <translation>Vitórias do computador</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jogar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>Take &amp;back</source>
        <translation>Desfazer &amp;jogada</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Dic&amp;a</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Estatísticas</translation>
    </message>
    <message>
        <source>Taken back</source>
        <translation>Desfeita</translation>
    </message>
    <message>
        <source>Ball from %1</source>
        <translation>Bola retirada: %1</translation>
    </message>
    <message>
        <source>Tube from %1</source>
        <translation>Anel retirado: %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
</context>
<context>
    <name>zv::Form2</name>
    <message>
        <source>Best Record</source>
        <translation>Melhor recorde</translation>
    </message>
    <message>
        <source>CHAMPION:</source>
        <translation>CAMPEÃO:</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Duração:</translation>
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
            <numerusform>%1 segundo </numerusform>
            <numerusform>%1 segundos </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds </source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time, such as &quot;3.25&quot;; the blank at the end keeps the text off the panel&apos;s edge. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>%1 segundo </numerusform>
            <numerusform>%1 segundos </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::Forms</name>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How a screen reader speaks the record&apos;s date, in the letters of Qt&apos;s date formats: d the day, MMMM the month&apos;s name, yyyy the year; text in single quotes is kept as it is (such as &quot;d &apos;de&apos; MMMM &apos;de&apos; yyyy&quot;).</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
</context>
<context>
    <name>zv::Game</name>
    <message>
        <source>Designed and written by the Zorvane team.</source>
        <translation>Criado e escrito pela equipe Zorvane.</translation>
    </message>
    <message>
        <source>Do you want to quit?</source>
        <translation>Você quer sair?</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Desistir</translation>
    </message>
</context>
<context>
    <name>zv::GameFlow</name>
    <message>
        <source>Pick the PIECE you want to use in this game</source>
        <translation>Escolha a PEÇA que você quer usar nesta partida</translation>
    </message>
    <message>
        <source>You won the coin toss. Ok start the game. Click in the spot you wish.</source>
        <translation>Você ganhou no cara ou coroa. Ok, comece você. Clique onde quiser.</translation>
    </message>
    <message>
        <source>The CPU won the coin toss. I will start this time.</source>
        <translation>A CPU ganhou no cara ou coroa. Desta vez eu começo.</translation>
    </message>
    <message>
        <source>Move taken back. Your turn.</source>
        <translation>Jogada desfeita. Sua vez.</translation>
    </message>
    <message>
        <source>Move taken back. This game can no longer set the best record.</source>
        <translation>Jogada desfeita. Este jogo não pode mais estabelecer o melhor recorde.</translation>
    </message>
    <message>
        <source>Hint given. This game can no longer set the best record.</source>
        <translation>Dica dada. Este jogo não pode mais estabelecer o melhor recorde.</translation>
    </message>
    <message>
        <source>Move taken back. Ball to move.</source>
        <translation>Jogada desfeita. Vez da Bola.</translation>
    </message>
    <message>
        <source>Move taken back. Tube to move.</source>
        <translation>Jogada desfeita. Vez do Anel.</translation>
    </message>
</context>
<context>
    <name>zv::HowToPlay</name>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>click the Ball or the Tube to pick it, then a cell to place it</source>
        <translation>clicar na Bola ou no Anel para escolher a peça, depois numa casa para colocá-la</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Setas</translation>
    </message>
    <message>
        <source>move over the cells</source>
        <translation>mover o cursor pelas casas</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Espaço ou Enter</translation>
    </message>
    <message>
        <source>place your piece in the cell you are on</source>
        <translation>colocar sua peça na casa onde você está</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1 a 9</translation>
    </message>
    <message>
        <source>place it in that cell, counted from the top left, row by row</source>
        <translation>colocá-la na casa com esse número, contando do canto superior esquerdo, linha por linha</translation>
    </message>
    <message>
        <source>B or T</source>
        <translation>B ou A</translation>
    </message>
    <message>
        <source>pick the Ball or the Tube</source>
        <translation>escolher a Bola ou o Anel</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>the best record</source>
        <translation>o melhor recorde</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>who made the game</source>
        <translation>quem fez o jogo</translation>
    </message>
    <message>
        <source>Ctrl+X or Ctrl+Q</source>
        <translation>Ctrl+X ou Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>sair</translation>
    </message>
    <message>
        <source>F10, Alt+O, Alt+P, Alt+H</source>
        <translation>F10, Alt+O, Alt+J, Alt+A</translation>
    </message>
    <message>
        <source>open the Options, Play and Help menus</source>
        <translation>abrir os menus Opções, Jogar e Ajuda</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this window</source>
        <translation>esta janela</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>O jogo</translation>
    </message>
    <message>
        <source>Pick the Ball or the Tube, then take turns placing pieces on the nine cells. Three in a row, a column or a diagonal win; a full board with no line is a draw. A coin toss decides who opens.</source>
        <translation>Escolha a Bola ou o Anel; depois, os jogadores se revezam colocando peças nas nove casas. Três numa linha, numa coluna ou numa diagonal ganham; um tabuleiro cheio sem sequência é empate. Um cara ou coroa decide quem começa.</translation>
    </message>
    <message>
        <source>Who plays</source>
        <translation>Quem joga</translation>
    </message>
    <message>
        <source>The Play menu chooses the computer, an easy computer, an unbeatable computer or two players at one keyboard. The choice starts with the next New Game.</source>
        <translation>No menu Jogar você escolhe o computador, um computador fácil, um computador imbatível ou dois jogadores num só teclado. A escolha vale a partir da próxima Nova partida.</translation>
    </message>
    <message>
        <source>The record</source>
        <translation>O recorde</translation>
    </message>
    <message>
        <source>Beat the computer faster than the best time and your name is kept as the record. Only games against the computer count.</source>
        <translation>Vença o computador mais rápido que o melhor tempo e seu nome fica guardado como recorde. Só valem partidas contra o computador.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Ctrl+Z, Ctrl+H, Ctrl+T</source>
        <translation>Ctrl+Z, Ctrl+H, Ctrl+T</translation>
    </message>
    <message>
        <source>take back, hint, statistics (Play menu)</source>
        <translation>desfazer jogada, dica, estatísticas (menu Jogar)</translation>
    </message>
</context>
<context>
    <name>zv::KeyboardCursor</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Linha %1, coluna %2</translation>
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
        <translation>A</translation>
    </message>
</context>
<context>
    <name>zv::Limits</name>
    <message>
        <source>only %1 files may be open at once, and the game needs %2 (see ulimit -n)</source>
        <translation>limite de arquivos abertos ao mesmo tempo: %1, o jogo precisa de %2 (veja ulimit -n)</translation>
    </message>
    <message>
        <source>only %1 MiB of memory may be used, and the game needs %2 (see ulimit -v)</source>
        <translation>limite de memória: %1 MiB, o jogo precisa de %2 MiB (veja ulimit -v)</translation>
    </message>
    <message>
        <source>only %1 processes and threads may run at once for this user, and the game needs %2 (see ulimit -u)</source>
        <translation>limite de processos e threads simultâneos para este usuário: %1, o jogo precisa de %2 (veja ulimit -u)</translation>
    </message>
    <message>
        <source>only %1 KiB of stack may be used, and the game needs %2 (see ulimit -s)</source>
        <translation>limite da pilha: %1 KiB, o jogo precisa de %2 KiB (veja ulimit -s)</translation>
    </message>
    <message>
        <source>no thread can be started for the game, as this user runs too many processes and threads (see ulimit -u)</source>
        <translation>nenhuma thread pode ser iniciada para o jogo, pois este usuário executa processos e threads demais (veja ulimit -u)</translation>
    </message>
</context>
<context>
    <name>zv::PlayMode</name>
    <message>
        <source>Tube</source>
        <translation>Anel</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Bola</translation>
    </message>
    <message>
        <source>Against an &amp;easy computer</source>
        <translation>Contra um computador &amp;fácil</translation>
    </message>
    <message>
        <source>Against an &amp;unbeatable computer</source>
        <translation>Contra um computador &amp;imbatível</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Dois jogadores</translation>
    </message>
    <message>
        <source>Against the &amp;computer</source>
        <translation>Contra o &amp;computador</translation>
    </message>
    <message>
        <source>An easy computer plays from the next New Game</source>
        <translation>Um computador fácil joga a partir da próxima Nova partida</translation>
    </message>
    <message>
        <source>An unbeatable computer plays from the next New Game</source>
        <translation>Um computador imbatível joga a partir da próxima Nova partida</translation>
    </message>
    <message>
        <source>Two players from the next New Game: Ball and Tube take turns</source>
        <translation>Dois jogadores a partir da próxima Nova partida: Bola e Anel se revezam</translation>
    </message>
    <message>
        <source>The computer plays from the next New Game</source>
        <translation>O computador joga a partir da próxima Nova partida</translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Temos um vencedor</translation>
    </message>
    <message>
        <source>Tube won the coin toss. Tube to move.</source>
        <translation>O Anel ganhou no cara ou coroa. Vez do Anel.</translation>
    </message>
    <message>
        <source>Ball won the coin toss. Ball to move.</source>
        <translation>A Bola ganhou no cara ou coroa. Vez da Bola.</translation>
    </message>
    <message>
        <source>Tube to move</source>
        <translation>Vez do Anel</translation>
    </message>
    <message>
        <source>Ball to move</source>
        <translation>Vez da Bola</translation>
    </message>
    <message numerus="yes">
        <source>Tube won in%1 seconds</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>O Anel ganhou em%1 segundo</numerusform>
            <numerusform>O Anel ganhou em%1 segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tube won in%1 seconds</source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12&quot;, a whole number of seconds.</extracomment>
        <translation>
            <numerusform>O Anel ganhou em%1 segundo</numerusform>
            <numerusform>O Anel ganhou em%1 segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ball won in%1 seconds</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>A Bola ganhou em%1 segundo</numerusform>
            <numerusform>A Bola ganhou em%1 segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ball won in%1 seconds</source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12&quot;, a whole number of seconds.</extracomment>
        <translation>
            <numerusform>A Bola ganhou em%1 segundo</numerusform>
            <numerusform>A Bola ganhou em%1 segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Tube&apos;s move</source>
        <translation>Jogada do Anel</translation>
    </message>
    <message>
        <source>Ball&apos;s move</source>
        <translation>Jogada da Bola</translation>
    </message>
    <message>
        <source>Tube wins</source>
        <translation>Vitórias do Anel</translation>
    </message>
    <message>
        <source>Ball wins</source>
        <translation>Vitórias da Bola</translation>
    </message>
</context>
<context>
    <name>zv::RecordFile</name>
    <message>
        <source>It is not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist</source>
        <translation>É um link para um arquivo que não existe</translation>
    </message>
    <message>
        <source>It is a link to something other than a file</source>
        <translation>É um link para algo que não é um arquivo</translation>
    </message>
    <message>
        <source>It is a link to a file that holds no best record</source>
        <translation>É um link para um arquivo que não guarda nenhum recorde</translation>
    </message>
    <message>
        <source>It is a link made by another user</source>
        <translation>É um link criado por outro usuário</translation>
    </message>
    <message>
        <source>It is a link to a file that holds more than a best record</source>
        <translation>É um link para um arquivo que guarda mais que um recorde</translation>
    </message>
    <message>
        <source>Its folder has been removed</source>
        <translation>A pasta do arquivo foi removida</translation>
    </message>
    <message>
        <source>Another copy of the game has held its lock for too long</source>
        <translation>Outra cópia do jogo está com a trava há tempo demais</translation>
    </message>
</context>
<context>
    <name>zv::Referee</name>
    <message>
        <source>Nobody won this game, you are playing good</source>
        <translation>Ninguém ganhou esta partida, você está jogando bem</translation>
    </message>
    <message numerus="yes">
        <source>You won in %1 seconds </source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end. A whole number of seconds.</extracomment>
        <translation>
            <numerusform>Você ganhou em %1 segundo </numerusform>
            <numerusform>Você ganhou em %1 segundos </numerusform>
        </translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Temos um vencedor</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Você perdeu</translation>
    </message>
    <message numerus="yes">
        <source>You won in %1 seconds </source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3.25&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Você ganhou em %1 segundo </numerusform>
            <numerusform>Você ganhou em %1 segundos </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::SystemReason</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Operação não permitida</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Arquivo ou diretório inexistente</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Chamada de sistema interrompida</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erro de entrada/saída</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Dispositivo ou endereço inexistente</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Descritor de arquivo inválido</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Recurso temporariamente indisponível</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Não foi possível alocar memória</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo ou recurso está ocupado</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Arquivo existe</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Link inválido entre dispositivos</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Dispositivo inexistente</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Não é um diretório</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>É um diretório</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argumento inválido</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Arquivos demais abertos no sistema</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos demais abertos</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Arquivo de texto ocupado</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Arquivo muito grande</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Não há espaço disponível no dispositivo</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de arquivos somente para leitura</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Links demais</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome de arquivo muito longo</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>Não há travas disponíveis</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Níveis demais de links simbólicos</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Valor grande demais para o tipo de dados definido</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Operação não suportada</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Manipulador de arquivo obsoleto</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cota de disco excedida</translation>
    </message>
</context>
<context>
    <name>zv::StatisticsWindow</name>
    <message>
        <source>The easy computer</source>
        <translation>O computador fácil</translation>
    </message>
    <message>
        <source>The unbeatable computer</source>
        <translation>O computador imbatível</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dois jogadores</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>O computador</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) played since the game started.</source>
        <translation>
            <numerusform>%n jogo jogado desde o início.</numerusform>
            <numerusform>%n jogos jogados desde o início.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Games since the start</source>
        <translation>Jogos desde o início</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jogados</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vencidos</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdidos</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Empatados</translation>
    </message>
    <message>
        <source>Longest run of wins</source>
        <translation>Maior sequência de vitórias</translation>
    </message>
    <message>
        <source>Fastest win (seconds)</source>
        <translation>Vitória mais rápida (segundos)</translation>
    </message>
    <message>
        <source>no win yet</source>
        <translation>nenhuma vitória ainda</translation>
    </message>
    <message>
        <source>With two players, won and lost are counted for the Ball.</source>
        <translation>Com dois jogadores, vencidos e perdidos contam para a Bola.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>zv::TipText</name>
    <message>
        <source>New Game</source>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Sair do jogo</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>Mensagem de status</translation>
    </message>
    <message>
        <source>Ball and the Tube</source>
        <translation>A Bola e o Anel</translation>
    </message>
</context>
</TS>
