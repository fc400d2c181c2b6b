#pragma once
#include <QString>
#include <QStringList>

// The program's hidden key texts. They are deployment secrets, so none is
// written in the code: each getter reads, in this order,
//   1. the environment variable ZELNAR_CHAVE_<NOME>;
//   2. the line "<NOME>=<valor>" of the key file named by ZELNAR_ARQUIVO_CHAVES,
//      or, when that is unset, of "Zelnar/chaves.conf" in the configuration
//      folders (the user's, then the system's, e.g. /etc/xdg/Zelnar/chaves.conf),
//      the first file that has the line.
// <NOME> is CONFIG_INI, CREDENCIAIS, BASE_DADOS, RECUPERA_SENHA or SENHA_USUARIO.
// A key found nowhere, or empty, raises TExceptionErroInterno: enciphering with
// an empty key would leave the secret readable. A key file that others than its
// owner can read is ignored, as ssh ignores such a private key, and a key it
// alone would have given raises with that reason. Values are never logged.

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

// The key files read, in order: the file of ZELNAR_ARQUIVO_CHAVES alone when it
// is set, else the existing "Zelnar/chaves.conf" of the user's and the system's
// configuration folders.
QStringList ArquivosChaves();
// Where the first start writes the keys it makes: ZELNAR_ARQUIVO_CHAVES, else
// "Zelnar/chaves.conf" in the user's configuration folder.
QString ArquivoChavesGravavel();

// Empty when pArquivo is missing or only its owner may read and write it (a file
// of another owner, such as a system-wide one, may also be read by its group);
// else the refusal, in the words of ssh's, naming pDescricao ("arquivo de chaves").
QString ArquivoAbertoDemais(const QString &pArquivo, const QString &pDescricao);
// Raises TExceptionValidacao with that refusal.
void VerificarArquivoSoDono(const QString &pArquivo, const QString &pDescricao);

// The keys the first start of a single-workstation installation makes when they
// are missing: random, written owner-only to ArquivoChavesGravavel(), never shown.
QStringList ChavesGeradasNaInstalacao();
// Start-up: refuses (TExceptionValidacao) a key file that others can read; then,
// when pEstacaoUnica (every database of the start-up file is embedded, so no
// other workstation shares its secrets), makes the missing keys of
// ChavesGeradasNaInstalacao(). Returns the names it made.
QStringList PrepararChavesInstalacao(bool pEstacaoUnica);
