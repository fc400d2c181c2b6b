#pragma once
#include <QString>

// The saved search settings file "PESQUISA.INI" in the system folder: the
// database last logged into (BANCO_DADOS/INDEX), the login kind (TIPO_LOGIN/INDEX:
// "0" name and password, "1" access code) and the access counts of the menu
// entries (a section named after the executable, one key per entry).
class TOtr_Consulta {
public:
    TOtr_Consulta() = delete;
    // Makes the folder and, when the file is missing, writes it with BANCO_DADOS/INDEX=0.
    static void CriaPesquisaIni();
    // Each call opens the file, reads or writes one value and closes it: a value
    // written is on disk when the call returns. Missing sections and keys read as pPadrao.
    static QString GetIniStr(const QString &pSecao, const QString &pChave, const QString &pPadrao);
    static void SetIniStr(const QString &pSecao, const QString &pChave, const QString &pValor);
    // Booleans are kept as "1" and "0"; any non-zero number reads as true, a value
    // that is no number as pPadrao.
    static bool GetIniBool(const QString &pSecao, const QString &pChave, bool pPadrao);
    static void SetIniBool(const QString &pSecao, const QString &pChave, bool pValor);
    // Raises the access count of a menu entry by one.
    static void IncrementarAcesso(const QString &pEntrada);
    static int Acessos(const QString &pEntrada);
    // The file (default: ArquivoPesquisaIni).
    static QString Arquivo();
    static void SetArquivo(const QString &pArquivo);
};
