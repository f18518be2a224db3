/* はじめての Wendro：数を数えて、円を描きます。
   実行メニューの「開始」(F5) で動きます。Esc で止まります。 */
screen(1)
scrstate(4)
scrfont(16,ＭＳ ゴシック)
scrfcolor(15)
pointscr(24,16)
writescr(こんにちは、Wendro です。)
a=ようこそ
go/(i=1,15,1)
n=$i
n*20
drwcircle(320,240,$n,$i)
timer(20)
/back
msg(描き終わりました。,Wendro)
