// The legacy grammar's analogue inputs, pulses, sensors and push button:
// readadc, readadc10, pulsin, pulsout, count, readtemp, readtemp12,
// readowsn and button. Each is a rule action: it takes the values of its
// rule's symbols (v[0] is $1) and gives the rule's value.
#pragma once

struct node;

namespace leg {

node *readadc(node **v);     // T_READADC cccvvv ',' T_VAR
node *readadc10(node **v);   // T_READADC10 cccvvv ',' T_VAR
node *pulsin(node **v);      // T_PULSIN cccvvv ',' cccvvv ',' T_VAR
node *pulsout(node **v);     // T_PULSOUT cccvvv ',' cccvvv
node *count(node **v);       // T_COUNT cccvvv ',' cccvvv ',' T_VAR
node *readtemp(node **v);    // T_READTEMP cccvvv ',' T_VAR
node *readtemp12(node **v);  // T_READTEMP12 cccvvv ',' T_VAR
node *readowsn(node **v);    // T_READOWSN cccvvv
node *button(node **v);      // T_BUTTON P, D, R, T, V, S, L

}  // namespace leg
