bell
BELL(anything