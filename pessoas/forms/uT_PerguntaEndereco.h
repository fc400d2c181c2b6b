#pragma once

// The address kind a copy goes to, asked with the shared picker: 'F' billing,
// 'E' delivery, 0 any other choice or none. Kept apart from the party headers,
// whose address-kind enumeration the lookups declare again.
char PerguntarDestinoEndereco();
