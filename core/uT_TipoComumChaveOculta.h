#pragma once
#include <QString>

// The program's hidden key texts. They are deployment secrets, so none is
// written in the code: each getter reads, in this order,
//   1. the environment variable ZELNAR_CHAVE_<NOME>;
//   2. the line "<NOME>=<valor>" of the key file named by ZELNAR_ARQUIVO_CHAVES,
//      or, when that is unset, of "Zelnar/chaves.conf" in the configuration
//      folders (the user's, then the system's, e.g. /etc/xdg/Zelnar/chaves.conf).
// <NOME> is CONFIG_INI, CREDENCIAIS, BASE_DADOS, RECUPERA_SENHA or SENHA_USUARIO.
// A key found nowhere, or empty, raises TExceptionErroInterno: enciphering with
// an empty key would leave the secret readable. Values are never logged.

// Key of the older enciphered password form of the start-up file.
QString GetChaveOcultaConfigIni();
// Key of stored credentials and of the AES-256 password form.
QString GetChaveOcultaCredenciais();
// The default database password.
QString GetChaveOcultaBaseDados();
// The second default password used by the login.
QString GetChaveOcultaRecuperaSenha();
// Used by the user-password checks.
QString GetChaveOcultaSenhaUsuario();
// An optional installation secret of the same sources (e.g. SUPER_ADMIN,
// ADMIN_CONFLITO); empty when it is not configured.
QString GetConfiguracaoOculta(const char *pNome);
