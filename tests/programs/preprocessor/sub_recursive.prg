sub_again{
bell
%:again:%
}
%:again:%