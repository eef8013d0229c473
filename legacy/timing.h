// The legacy grammar's timing, clock and system statements: pause, wait,
// nap, sleep, setfreq, calibfreq, readoutputs, the brown-out detector and
// the serial download connection. Each is a rule action: it takes the
// values of its rule's symbols (v[0] is $1) and gives the rule's value.
#pragma once

struct node;

namespace leg {

node *pause(node **v);           // T_PAUSE cccvvv
node *wait_seconds(node **v);    // T_WAIT T_CONST
node *nap(node **v);             // T_NAP cccvvv
node *sleep_cmd(node **v);       // T_SLEEP cccvvv
node *setfreq(node **v);         // T_SETFREQ cccvvv
node *calibfreq(node **v);       // T_CALIBFREQ cccvvv
node *calibfreq_down(node **v);  // T_CALIBFREQ '-' cccvvv
node *readoutputs(node **v);     // T_READOUTPUTS T_VAR
node *disablebod(node **v);      // T_DISABLEBOD
node *enablebod(node **v);       // T_ENABLEBOD
node *disconnect(node **v);      // T_DISCONNECT
node *reconnect(node **v);       // T_RECONNECT

}  // namespace leg
