bell
