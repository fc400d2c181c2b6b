/*
 * Derives banks from the Bradesco class by overriding the points where they differ. Three of them
 * lay a few replacement fields over Bradesco's CNAB 400 layout, and the writer they share adds one
 * record per title from the inherited builder. The other two keep the inherited layouts and change
 * identity in their constructors, which run after Bradesco's and so overwrite its values.
 */
#include "boleto/bancos/DOZuBancoCorrespondentesBradesco.h"

#include "boleto/TDOZuTitulo.h"

using namespace Cnab;

namespace {

// clang-format off
constexpr TCampoBoleto kSemConta[] = {{21, 37, Zeros}};
constexpr TCampoBoleto kAthena[] = {{80, 94, Alfa, "ATHENABANCO"}};
constexpr TCampoBoleto kMultiplica[] = {{80, 94, Alfa, "MULTIPLICABANCO"}};
constexpr TCampoBoleto kPetra[] = {{80, 94, Alfa, "PETRABANCO"}};
// The number in each swap is the first column of the fields that take over: 80 in the file header,
// 21 in the detail.
constexpr TTrocaBoleto kTrocasAthena[] = {
    {TTipoRegistroCnab::HeaderArquivo, 80, kAthena}, {TTipoRegistroCnab::Detalhe1, 21, kSemConta}};
constexpr TTrocaBoleto kTrocasMultiplica[] = {
    {TTipoRegistroCnab::HeaderArquivo, 80, kMultiplica}, {TTipoRegistroCnab::Detalhe1, 21, kSemConta}};
constexpr TTrocaBoleto kTrocasPetra[] = {
    {TTipoRegistroCnab::HeaderArquivo, 80, kPetra}, {TTipoRegistroCnab::Detalhe1, 21, kSemConta}};
// clang-format on

QString ComNomeQITech(QString ATexto)
{
    // The longer name goes first; the other way round, "Bradesco Expresso" would end as "QI Tech
    // Expresso".
    ATexto.replace(QStringLiteral("Bradesco Expresso"), QStringLiteral("QI Tech"), Qt::CaseInsensitive);
    return ATexto.replace(QStringLiteral("Bradesco"), QStringLiteral("QI Tech"), Qt::CaseInsensitive);
}

}  // namespace

void TDOZuBancoCorrespondenteRemessaBradesco::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ARemessa.Add(MontarRegistroTransacao400(ATitulo, ARemessa));
}

const TLayoutCnabBoleto &TDOZuBancoAthenaBradesco::LayoutCnab400() const
{
    // Built on the first call and kept, so the returned reference stays valid. The base call is
    // qualified because a plain LayoutCnab400() would come back to this override and recurse.
    static const TLayoutCnabBoleto lLayout("Athena CNAB 400", TDOZuBancoBradesco::LayoutCnab400(), kTrocasAthena);
    return lLayout;
}

const TLayoutCnabBoleto &TDOZuBancoMultiplicaBradesco::LayoutCnab400() const
{
    static const TLayoutCnabBoleto lLayout("Multiplica CNAB 400", TDOZuBancoBradesco::LayoutCnab400(), kTrocasMultiplica);
    return lLayout;
}

const TLayoutCnabBoleto &TDOZuBancoPetraBradesco::LayoutCnab400() const
{
    static const TLayoutCnabBoleto lLayout("Petra CNAB 400", TDOZuBancoBradesco::LayoutCnab400(), kTrocasPetra);
    return lLayout;
}

TDOZuBancoQITechSCD::TDOZuBancoQITechSCD(TDOZuBanco *AOwner) : TDOZuBancoBradesco(AOwner)
{
    fpNome = QStringLiteral("QI SCD");
    fpNumero = 329;
}

QString TDOZuBancoQITechSCD::GetLocalPagamento() { return QStringLiteral("Pagável preferencialmente na QI SCD"); }

QString TDOZuBancoQITechSCD::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo)
{
    return ComNomeQITech(TDOZuBancoBradesco::CodMotivoRejeicaoToDescricao(ATipoOcorrencia, ACodMotivo));
}

QString TDOZuBancoQITechSCD::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    return ComNomeQITech(TDOZuBancoBradesco::CodMotivoRejeicaoToDescricao(ATipoOcorrencia, ACodMotivo));
}

TDOZuBancoUY3::TDOZuBancoUY3(TDOZuBanco *AOwner) : TDOZuBancoBradesco(AOwner)
{
    fpNome = QStringLiteral("UY3");
    fpNumero = 457;
}
