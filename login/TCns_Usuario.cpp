#include "login/TCns_Usuario.h"

#include "TAbsQuery.h"
#include "TDadosGerais.h"
#include "TPZ_DataBase.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"

QStringList TermosDeChave(const QStringList &pPalavras)
{
    QStringList r;
    for (const QString &p : pPalavras) {
        const QString t = p.trimmed();
        if (!t.isEmpty() && t.compare(QLatin1String("OU"), Qt::CaseInsensitive) != 0 && t != QLatin1String(";"))
            r << t;
    }
    return r;
}

QString FiltroDeChaves(const QStringList &pTermos, const QString &pCampoTexto, int pTamanhoTexto)
{
    QStringList lPartes;
    for (int i = 0; i < pTermos.size(); ++i)
        lPartes << QStringLiteral("cast(ID as varchar(15)) containing :CHAVE%1 or cast(%2 as varchar(%3)) containing :CHAVE%1")
                       .arg(i)
                       .arg(pCampoTexto)
                       .arg(pTamanhoTexto);
    return lPartes.isEmpty() ? QString() : QLatin1Char('(') + lPartes.join(QLatin1String(" or ")) + QLatin1Char(')');
}

void AtribuirChaves(TAbsStatement &pStatement, const QStringList &pTermos)
{
    for (int i = 0; i < pTermos.size(); ++i)
        pStatement.ParamByName(QStringLiteral("CHAVE%1").arg(i)).SetValue(Variant(pTermos.at(i)));
}

QString TCns_Usuario::RetornaSQL()
{
    const QString lFiltro = RetornaFiltro();
    return QStringLiteral("Select * from SYS_USUARIO")
           + (lFiltro.isEmpty() ? QString() : QStringLiteral("\nwhere ") + lFiltro) + QStringLiteral("\norder by ID");
}

QString TCns_Usuario::RetornaFiltro()
{
    QString f;
    if (ID != 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("ID"), double(ID), Igual);
    if (!Nome.isEmpty())
        TPZ_DataBase::FiltraStr(f, QStringLiteral("NOME"), Nome, Contem);
    if (Funcionario != 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("FK_FUNCIONARIO"), double(Funcionario), Igual);
    if (Status == 0 || Status == 1)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("STATUS"), double(Status), Igual);
    if (PerfilID != 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("FK_USUARIO_PERFIL"), double(PerfilID), Igual);
    if (IgnorarUsuarioAtual)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("ID"), double(DadosGerais->UsuarioAtual()->ID), Diferente);
    FTermos = TermosDeChave(ChaveConsulta);
    const QString lChaves = FiltroDeChaves(FTermos, QStringLiteral("NOME"), 100);
    if (!lChaves.isEmpty())
        f = f.isEmpty() ? lChaves : f + QStringLiteral(" and ") + lChaves;
    return f;
}

void TCns_Usuario::AtribuirParametros(TAbsStatement &pStatement)
{
    AtribuirChaves(pStatement, FTermos);
}

void TCns_Usuario::DefinirFiltro(const QString &pFiltro, const QString &pValor)
{
    if (pFiltro == QLatin1String("ID"))
        ID = pValor.toInt();
    else if (pFiltro == QLatin1String("NOME"))
        Nome = pValor;
    else if (pFiltro == QLatin1String("STATUS"))
        Status = pValor.toInt();
    else
        TBasePesquisa::DefinirFiltro(pFiltro, pValor);
}

void TCns_Usuario::LimpaFiltro()
{
    ID = 0;
    Nome.clear();
    Funcionario = 0;
    Status = -1;
    PerfilID = 0;
    IgnorarUsuarioAtual = false;
}
