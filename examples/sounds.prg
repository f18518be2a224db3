/* 音楽と効果音：playmidi は MIDI の曲を後ろで鳴らし、playwave は WAVE の効果音を鳴らします。
   music.mid と ding.wav は、このプログラムと同じフォルダにあります。 */

/* 曲を鳴らし始めます。曲は後ろで鳴り続け、プログラムはすぐ次へ進みます */
playmidi(music.mid)
settext(♪ 音楽が流れています)
centertext
showtext

/* 効果音：2 つ目のパラメータが 0 なら、鳴り終わるまで待ちます */
ynbox(a,チャイムを 3 回鳴らしますか？,音楽と効果音)
if/($a=y)
go/(i=1,3,1)
settext(チャイム $i 回目)
playwave(ding.wav,0)
/back
/endif

/* bell は、いつものビープ音です */
bell
msg(OK を押すと音楽を止めます,音楽と効果音)
stopmidi

/* 1 なら待たずに次へ進むので、鳴っているあいだに timer で少し待ちます */
settext(さようなら)
playwave(ding.wav,1)
timer(80)
