/* 九九の表：1 の段から 9 の段までをステージに書きます。
   go/ ループは入れ子にできないので、1 つの段の中の 9 回はサブルーチンで書き並べます。
   ループの中に入る行は 50 行までです。ここでは 40 行ほどです。 */

/* マクロ：## の行は取り除かれ、プログラムの中の TITLECOLOR がすべて 14 になります */
## TITLECOLOR 14

/* 1 つのます：i かける j を p に求め、段の文字列 r の後ろに足して、j を 1 進めます。
   p の答えは前に空白が付くので、数と数のあいだが空きます */
sub_cell{
p=$i
p*$j
r=$r$p
j+1
}

screen(1)
scrfont(18,ＭＳ ゴシック)
scrfcolor(TITLECOLOR)
pointscr(40,20)
writescr(九九の表)
scrfcolor(15)
go/(i=1,9,1)
r=
j=1
%:cell:%
%:cell:%
%:cell:%
%:cell:%
%:cell:%
%:cell:%
%:cell:%
%:cell:%
%:cell:%
writescr($i の段：$r)
/back
msg(九九の表を書きました,九九)
