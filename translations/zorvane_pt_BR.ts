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
        <translation>Ctrl+N começa um novo jogo. No tabuleiro as setas andam, Espaço coloca sua peça, 1 a 9 a colocam naquela casa.</translation>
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
        <source>%1, %2&apos;s line</source>
        <translation>%1, a sequência de %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>taken by %1</source>
        <translation>ocupada por %1</translation>
    </message>
    <message>
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <translation>Campeão: %1. Duração: %2 segundos. Data: %3.</translation>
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
        <translation>Uau você detonou o Recorde Mundial</translation>
    </message>
    <message>
        <source>May I have your autograph?</source>
        <translation>Me dá um autógrafo?</translation>
    </message>
    <message>
        <source>World Record Holder</source>
        <translation>Recordista Mundial</translation>
    </message>
    <message>
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <translation>Outra partida acabou de fazer um recorde de %1 segundos, que esta vitória não supera.</translation>
    </message>
    <message>
        <source>Best Record file</source>
        <translation>Arquivo do recorde</translation>
    </message>
    <message>
        <source>Cannot read the best record file &quot;%1&quot;: %2</source>
        <translation>Não foi possível ler o arquivo do recorde &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create the best record file &quot;%1&quot;: %2</source>
        <translation>Não foi possível criar o arquivo do recorde &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write the best record file &quot;%1&quot;: %2</source>
        <translation>Não foi possível gravar o arquivo do recorde &quot;%1&quot;: %2</translation>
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
        <translation>&amp;Novo jogo</translation>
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
        <translation>Mensagens de status:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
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
        <translation>Tubo</translation>
    </message>
    <message>
        <source>Arrow keys move over the cells, Space or Enter places your piece, 1 to 9 place it in that cell, B or T picks the Ball or the Tube</source>
        <translation>As setas andam pelas casas, Espaço ou Enter coloca sua peça, 1 a 9 a colocam naquela casa, B ou T escolhe a Bola ou o Tubo</translation>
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
        <source>%1 in %2</source>
        <extracomment>%1 is the piece (&quot;Ball&quot; or &quot;Tube&quot;), %2 the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>%1 em %2</translation>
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
    <message>
        <source>%1 seconds </source>
        <extracomment>%1 is the time, such as &quot;3.25&quot;; the blank at the end keeps the text off the panel&apos;s edge.</extracomment>
        <translation>%1 segundos </translation>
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
        <translation>Escolha a PEÇA que você quer usar neste jogo</translation>
    </message>
    <message>
        <source>You won the coin toss. Ok start the game. Click in the spot you wish.</source>
        <translation>Você ganhou no cara ou coroa. Ok comece o jogo. Clique onde quiser.</translation>
    </message>
    <message>
        <source>The CPU won the coin toss. I will start this time.</source>
        <translation>A CPU ganhou no cara ou coroa. Desta vez eu começo.</translation>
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
        <translation>clique na Bola ou no Tubo para escolher, depois numa casa para colocar</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Setas</translation>
    </message>
    <message>
        <source>move over the cells</source>
        <translation>andam pelas casas</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Espaço ou Enter</translation>
    </message>
    <message>
        <source>place your piece in the cell you are on</source>
        <translation>coloca sua peça na casa onde você está</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1 a 9</translation>
    </message>
    <message>
        <source>place it in that cell, counted from the top left, row by row</source>
        <translation>a colocam naquela casa, contando do canto superior esquerdo, linha por linha</translation>
    </message>
    <message>
        <source>B or T</source>
        <translation>B ou T</translation>
    </message>
    <message>
        <source>pick the Ball or the Tube</source>
        <translation>escolhe a Bola ou o Tubo</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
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
        <translation>abrem os menus Opções, Jogar e Ajuda</translation>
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
        <translation>Escolha a Bola ou o Tubo e depois coloquem peças nas nove casas, cada um na sua vez. Três numa linha, numa coluna ou numa diagonal ganham; um tabuleiro cheio sem sequência é empate. Um cara ou coroa decide quem abre.</translation>
    </message>
    <message>
        <source>Who plays</source>
        <translation>Quem joga</translation>
    </message>
    <message>
        <source>The Play menu chooses the computer, an easy computer, an unbeatable computer or two players at one keyboard. The choice starts with the next New Game.</source>
        <translation>O menu Jogar escolhe o computador, um computador fácil, um computador imbatível ou dois jogadores num só teclado. A escolha vale a partir do próximo Novo jogo.</translation>
    </message>
    <message>
        <source>The record</source>
        <translation>O recorde</translation>
    </message>
    <message>
        <source>Beat the computer faster than the best time and your name is kept as the record. Only games against the computer count.</source>
        <translation>Vença o computador mais rápido que o melhor tempo e seu nome fica guardado como recorde. Só valem jogos contra o computador.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
</context>
<context>
    <name>zv::KeyboardCursor</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Linha %1, coluna %2</translation>
    </message>
</context>
<context>
    <name>zv::PlayMode</name>
    <message>
        <source>%1 won the coin toss. %1 to move.</source>
        <translation>%1 ganhou no cara ou coroa. Vez de %1.</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>Vez de %1</translation>
    </message>
    <message>
        <source>%1 won in%2 seconds</source>
        <translation>%1 ganhou em%2 segundos</translation>
    </message>
    <message>
        <source>%1&apos;s move</source>
        <translation>Jogada de %1</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>Vitórias de %1</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tubo</translation>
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
        <translation>Um computador fácil joga a partir do próximo Novo jogo</translation>
    </message>
    <message>
        <source>An unbeatable computer plays from the next New Game</source>
        <translation>Um computador imbatível joga a partir do próximo Novo jogo</translation>
    </message>
    <message>
        <source>Two players from the next New Game: Ball and Tube take turns</source>
        <translation>Dois jogadores a partir do próximo Novo jogo: Bola e Tubo se revezam</translation>
    </message>
    <message>
        <source>The computer plays from the next New Game</source>
        <translation>O computador joga a partir do próximo Novo jogo</translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Temos um vencedor</translation>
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
        <translation>A pasta dele foi removida</translation>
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
        <translation>Ninguém ganhou este jogo, você está jogando bem</translation>
    </message>
    <message>
        <source>You won in %1 seconds </source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3.25&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end.</extracomment>
        <translation>Você ganhou em %1 segundos </translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Temos um vencedor</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Você perdeu</translation>
    </message>
</context>
<context>
    <name>zv::TipText</name>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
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
        <translation>A Bola e o Tubo</translation>
    </message>
</context>
</TS>
