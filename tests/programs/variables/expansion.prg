a=Wor
b=$ald
msg(Hello $b%n%%w $$a %(1%,2%),t%,x)