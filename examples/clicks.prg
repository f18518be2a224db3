/* クリックゲーム：テキスト窓に出た名前の窓を、順番にクリックします。
   inputwait(1) はステージ、inputwait(2) は画像窓、inputwait(3) はテキスト窓の
   クリックを待ちます。ほかの窓をクリックしても、先へは進みません。 */

/* 1 回分の進め方をサブルーチンにします。%:round:% と書いたところに、
   { と } のあいだの行が入ります。w に窓の番号、q にその名前を入れてから呼びます */
sub_round{
settext($q をクリック！)
inputwait($w)
playwave(ding.wav,1)
}

/* 3 つの窓を用意します：緑のステージ、画像窓、テキスト窓 */
screen(3)
scrfont(20,ＭＳ ゴシック)
loadpic(1,wendro.bmp)
setpic(1)
movepic(600,300)
showpic
settext(はじめます)
movetext(200,500)
showtext
msg(これから 5 回、テキスト窓に出た窓をクリックしてください,クリックゲーム)

/* 始めた時刻を、0 時からの秒の数にします（時は使わず、分と秒だけ） */
minute(m)
second(s)
m*60
m+$s

w=1
q=ステージ
%:round:%
w=2
q=画像
%:round:%
w=3
q=この文字
%:round:%
w=2
q=もう一度画像
%:round:%
w=1
q=ステージ
%:round:%

/* かかった秒の数：終わりの時刻から始めの時刻を引きます。
   分が 0 に戻ったときは 3600 を足します */
minute(e)
second(s)
e*60
e+$s
e-$m
if/($e<0)
e+3600
/endif
pointscr(40,40)
writescr(かかった時間は$e 秒でした)
settext(おしまい)
msg(おしまい。かかった時間はステージに書きました,クリックゲーム)
