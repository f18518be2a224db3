/* お店の値段表：データファイル shop.csv から品物と値段を読み、合計を計算します。
   shop.csv は「品物,値段」が 1 行ずつ並んだテキストファイルで、1 行目は見出しです。
   readfile(変数,番号,ファイル) は、コンマと行の終わりで区切った番号目の項目を読みます。 */

/* まず、ファイルがあるかどうかを filesrc で調べます */
filesrc(f,shop.csv)
if/($f=n)
msg(shop.csv が見つかりません。このプログラムと同じフォルダに置いてください,お店)
/end
/endif

/* 白いステージに、黒い文字で書きます */
screen(16)
scrfont(20,ＭＳ ゴシック)
pointscr(40,30)
writescr(お店の値段表)
writescr()

/* t は合計です */
t=0
go/(k=1,4,1)
/* k 行目の品物は 2k+1 番目、値段は 2k+2 番目の項目です（見出しの 2 つを飛ばします） */
n=$k
n*2
n+1
readfile(a,$n,shop.csv)
n+1
readfile(b,$n,shop.csv)
writescr(  $a … $b 円)
t+$b
/back

writescr()
writescr(  合計 …$t 円)
msg(4 つ全部買うと$t 円です,お店)
