#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

#include "uT_TipoComumEvento.h"

// The start-up file Zelnar.ini beside the executable: the installation's databases
// (one [BASE_nn] section each) and its switches ([GERAL]). Read once before the
// login; the program never writes it.

// One database of the installation.
struct TCfcDatabase {
    qint32 EmpresaDefaultId = 0;  // 0 keeps the installation-wide default company
    qint32 Porta = 3050;
    QString Senha;  // the administrative user's password in clear: never log or show it
    QString Alias;
    QString IP;
    QString Path;
    QString CEPIP;
    QString CEPPath;
    QString BackupPath;
    QString TerminalPath;
};

// Entry i holds section "BASE_" + (i + 1) with at least two digits.
extern QList<TCfcDatabase> BasesDados;
// 1-based; 0 or past the list is resolved by the login.
extern qint32 BaseDefault;
extern QString PastaImagens;

// Reads <folder of the running executable>/Zelnar.ini into BasesDados, BaseDefault,
// PastaImagens and DadosGerais, sets the date and value formats, then raises the
// load-ini event. A missing file raises TExceptionErroInterno "Arquivo de
// configuração não localizado!" with nothing read; a QTDE_BASE below 0 or past
// 9999 raises ERangeError. Missing or malformed keys take their defaults.
class TCustomIniFile;

// "[BASE_01]", "[BASE_02]", ... "[BASE_100]": the section of database number pNumero (from 1).
QString SecaoBaseDados(int pNumero);
// One database section read by the start-up file's rules, passwords included;
// also used for the database settings the vendor's service sends.
TCfcDatabase LerSecaoBaseDados(const TCustomIniFile &pIni, const QString &pSecao);

void CarregarConfiguracaoInicial();
// The same, with the executable's folder given.
void CarregarConfiguracaoInicial(const QString &pPastaExecutavel);

// The load-ini event: the system controller registers here and runs its start-up
// services. Listeners run in registration order; an error in one propagates.
class TEventoLoadIni {
public:
    TEventoLoadIni() = delete;
    // Returns the id to remove the listener with.
    static int Adicionar(TabsSimpleEvent pOuvinte);
    static void Remover(int pId);
    static void Disparar();
};
