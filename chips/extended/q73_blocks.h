// The Q73 builds' port-qualified if and elseif headers, which the master
// refuses.
#pragma once

struct node;

// if porta / if portc: the plain if header with the port's mnemonic and command.
void q73_if_port_head(node *keyword, const char *port);
// elseif porta / portc and else if porta / portc: the plain elseif header
// with the port's mnemonic and command; both spellings miss their if with
// "Elseif without If".
void q73_elseif_port_head(node *keyword, bool else_if, const char *port);
