/*
 * Keeps the pending card transactions and the terminal test settings, each in one object shared by
 * the process. Payments are matched to transactions by description and rounded value, and the
 * caller passes the UUIDs already taken so that equal payments get different transactions.
 */
#include "notafiscal/T_TefDadosPendente.h"

#include <QDir>
#include <QFileInfo>

#include "TIniFile.h"
#include "TPZ_Numeric.h"
#include "uT_TipoComumException.h"

T_TefDadosPendente *T_TefDadosPendente::GetInstance()
{
    static T_TefDadosPendente l;
    return &l;
}

TDadosPendente *T_TefDadosPendente::GetDadosPendentes(const QString &pPgto, double pValor,
                                                      const QString &pRelacaoUUIDEncotrada)
{
    const double lValor = TPZ_Numeric::Arredondar(pValor, 2, true);
    const bool lFiltra = !pRelacaoUUIDEncotrada.trimmed().isEmpty();
    for (const auto &d : FDadosPendente) {
        if (d->DescricaoPagto.trimmed() != pPgto)
            continue;
        if (TPZ_Numeric::Arredondar(d->ValorTotal, 2, true) != lValor)
            continue;
        // The UUID is searched for as a part of the text, so the separator between UUIDs does not
        // matter.
        if (lFiltra && pRelacaoUUIDEncotrada.contains(d->UUID))
            continue;
        // The list keeps ownership; the pointer is valid only while the entry stays in it.
        return d.get();
    }
    throw TExceptionValidacao(QStringLiteral("Dados Pendentes não encontrado !"));
}

TOtr_HomologacaoTEF_INI *TOtr_HomologacaoTEF_INI::GetInstance()
{
    static TOtr_HomologacaoTEF_INI l;
    return &l;
}

void TOtr_HomologacaoTEF_INI::LoadIni(const QString &pPasta)
{
    const QString lArquivo = QDir(pPasta).filePath(QStringLiteral("TefHomologacao.ini"));
    if (!QFileInfo::exists(lArquivo))
        return;
    TIniFile lIni(lArquivo);
    CNPJ = lIni.ReadString(QStringLiteral("GERAL"), QStringLiteral("CNPJ"), QString());
    DataValidade = lIni.ReadDate(QStringLiteral("GERAL"), QStringLiteral("DATA_VALIDADE"), 0);
}
