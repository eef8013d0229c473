' Flash an LED on B.1 once a second.
symbol LED = B.1

main:
    high LED
    pause 500
    low LED
    pause 500
    goto main
