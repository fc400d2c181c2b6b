/*
 * Exports the collected GARE records as a text file: Execute turns each record into a line through
 * Linha, converts the whole text to Windows-1252 and writes it under Pasta. FileName has to be set
 * and the records added before the call, since a run empties the list.
 */
#include "gnre/TExp_GARE.h"

#include <QDir>
#include <QSaveFile>
#include <QScopeGuard>

#include "SysUtils.h"
#include "TPZ_String.h"
#include "Windows1252.h"
#include "uT_Constante.h"
#include "uT_TipoComumException.h"

namespace {

QString Valor(double v)
{
    return FormatFloat(QStringLiteral("0.00"), v);
}

}  // namespace

QString TExp_GARE::Pasta()
{
    return TConstanteInitialization::PastaBase() + QStringLiteral("GARE/");
}

QString TExp_GARE::Linha(const TGARERec &g)
{
    // The position in this list is the column in the file, so a value may be empty but never left
    // out or moved.
    const QStringList v = {
        g.GareTipo == GareTp_DR ? QStringLiteral("DR") : QStringLiteral("ICMS"),
        g.ReceitaCodigo,
        g.ContribuinteRazaoSocial,
        g.ContribuinteEndereco,
        g.ContribuinteCidade,
        g.ContribuinteUF,
        QString(g.ContribuinteTelefone).remove(QLatin1Char('-')),
        g.CNAE,
        g.VeiculoPlaca,
        g.ContribuinteCNPJ_CPF,
        TPZ_String::GetNumber(g.ContribuinteInscricaoEstadual),
        g.Observacao,
        FormatDateTime(QStringLiteral("dd/mm/yyyy"), g.VencimentoData),
        g.InscricaoDividaAtivaNumeroa,
        FormatDateTime(QStringLiteral("mm/yyyy"), g.PeriodoReferencia),
        QString::number(g.ParcelamentoNumero),
        Valor(g.ReceitaValor),
        Valor(g.Juros),
        Valor(g.Multa),
        Valor(g.AcrescimosFinanceiros),
        Valor(g.HonorariosAdvocaticios),
    };
    return v.join(QLatin1Char('\t'));
}

void TExp_GARE::Execute()
{
    // Runs on each way out, exceptions included, so after a failed write the records must be added
    // again before a retry.
    const auto lLimpar = qScopeGuard([this] { FRec.clear(); });
    if (FRec.isEmpty())
        return;
    if (!QDir().mkpath(Pasta()))
        throw TExceptionValidacao(QStringLiteral("Não foi possivel criar diretoriod de destino!"));
    QString lTexto;
    for (const TGARERec &g : std::as_const(FRec))
        lTexto += Linha(g) + QStringLiteral("\r\n");
    // QSaveFile puts the content in place at commit, so a failed write leaves an existing file of
    // that name untouched.
    QSaveFile f(Pasta() + FileName);
    const QByteArray b = ToWindows1252(lTexto);
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size() || !f.commit())
        throw TExceptionValidacao(QStringLiteral("Não foi possível gravar o arquivo ") + Pasta() + FileName +
                                  QStringLiteral(": ") + f.errorString());
}
