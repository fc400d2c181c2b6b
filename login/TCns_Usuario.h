#pragma once
#include <QString>
#include <QStringList>

#include "TBasePesquisaCursor.h"

// The key words of a search: separator words ("OU", ";") and empty words dropped.
QStringList TermosDeChave(const QStringList &pPalavras);
// "(cast(ID ...) containing :CHAVEn or cast(pCampoTexto ...) containing :CHAVEn or ...)",
// one pair per term; the terms go in as parameters, never into the text.
QString FiltroDeChaves(const QStringList &pTermos, const QString &pCampoTexto, int pTamanhoTexto);
void AtribuirChaves(TAbsStatement &pStatement, const QStringList &pTermos);

// The users of SYS_USUARIO by filter; every filter but the key words is cleared after each opening.
class TCns_Usuario : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 ID = 0;
    QString Nome;
    qint32 Funcionario = 0;
    int Status = -1;  // 0 active, 1 inactive, anything else both
    qint32 PerfilID = 0;
    bool IgnorarUsuarioAtual = false;
    QStringList ChaveConsulta;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    // ID, NOME and STATUS of the advanced box.
    void DefinirFiltro(const QString &pFiltro, const QString &pValor) override;
    void AtribuirParametros(TAbsStatement &pStatement) override;

private:
    QStringList FTermos;
};
