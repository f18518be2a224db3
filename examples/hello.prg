/* はじめての Wendro：数を数えて、円を描きます。
   実行メニューの「開始」(F5) で動きます。Esc で止まります。 */
screen(1)
scrsize(400,300)
movescr(600,40)
scrfont(16,ＭＳ ゴシック)
scrfcolor(15)
pointscr(16,12)
writescr(こんにちは、Wendro です。)
a=ようこそ
go/(i=1,15,1)
n=$i
n*9
drwcircle(200,160,$n,$i)
timer(25)
/back
msg(描き終わりました。,Wendro)
