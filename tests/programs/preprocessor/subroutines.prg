sub_show{
msg($a,shown)
}
a=1
%:show:%
a=2
%:show:%