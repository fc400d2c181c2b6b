/*
 * Adapts the parent bank class to a correspondent that writes its own variant of the CNAB 400
 * file. Small column blocks are laid over the parent's header, detail and message records, and
 * whatever they leave alone is inherited. Occurrence and movement codes are looked up in tables of
 * this bank, while the reverse lookup of movements stays with the parent. The CNAB 240 header and
 * return throw, and a CNAB 400 return is read by the parent while number and name are switched for
 * the length of the call.
 */
#include "boleto/bancos/DOZuBancoBocomBBM.h"

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/TabelasBancoBradesco.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TOcorrencia kOcorrencias[] = {
    {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {"03", toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {"06", toRetornoLiquidado, "06-Liquidação Normal"},
    {"09", toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {"10", toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções da Agência"},
    {"15", toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {"17", toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após baixa ou Título não registrado"},
    {"24", toRetornoEntradaRejeitaCEPIrregular, "24-Entrada Rejeitada por CEP Irregular"},
    {"27", toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {"28", toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {"29", toRetornoOcorrenciasDoSacado, "29-Ocorrências do Pagador"},
    {"30", toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {"32", toRetornoInstrucaoRejeitada, "32-Instrução Rejeitada"},
    {"35", toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
};
// Used from kind to code when a remittance is written. CodOcorrenciaToTipoRemessa goes the other
// way through the parent's table, so a change here does not reach it.
constexpr TOcorrencia kMovimentos[] = {
    {"02", toRemessaBaixar}, {"03", toRemessaProtestoFinsFalimentares}, {"04", toRemessaConcederAbatimento},
    {"05", toRemessaCancelarAbatimento}, {"06", toRemessaAlterarVencimento},
    {"07", toRemessaAlterarControleParticipante}, {"08", toRemessaAlterarNumeroControle}, {"09", toRemessaProtestar},
    {"18", toRemessaCancelarInstrucaoProtestoBaixa}, {"19", toRemessaCancelarInstrucaoProtesto},
    {"23", toRemessaTransferenciaCarteira}, {"24", toRemessaDevTransferenciaCarteira},
    {"31", toRemessaOutrasOcorrencias}, {"20", toRemessaAlterarValorTitulo},
};
// clang-format on
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabela{kOcorrencias, "", toRetornoOutrasOcorrencias};
// Registration has no row above: it gets "01" as the table's default, and so does a kind that is
// not listed.
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaMovimentos{kMovimentos, "01", toRemessaRegistrar};

// A file has one header, so the first title's guarantor names it for all the titles. With an empty
// list, or no guarantor on that title, the assignor's name is used.
QString NomeHeader(const TContextoBoleto &c)
{
    const TListadeBoletos &l = c.Boleto.ListadeBoletos();
    const QString lAvalista = l.Count() > 0 ? l[0]->Sacado().SacadoAvalista().NomeAvalista() : QString();
    return lAvalista.isEmpty() ? c.Cedente().Nome() : lAvalista;
}

// The index counts from zero, so the row "Mensagem[2]" asks for 1 and the title's first line is
// not among these rows. A title with three lines fills two fields and gets empty text for the
// other two.
QString LinhaMensagem(const TDOZuTitulo &ATitulo, int AIndice)
{
    const TStringList &m = ATitulo.Mensagem();
    return AIndice < m.Count() ? m.Strings(AIndice) : QString();
}

// The noreturn mark lets GerarRegistroHeader240, which has a QString result, end without a return
// statement.
[[noreturn]] void RecusarLayout() { throw Exception(QStringLiteral("Não permitido para o layout deste banco.")); }

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// clang-format off
constexpr TCampoBoleto kNomeHeader[] = {{47, 76, Alfa, FONTE("Avalista ou Cedente.Nome", NomeHeader(c))}};
constexpr TCampoBoleto kParametroHeader[] = {
    {101, 108, Brancos},
    {109, 110, AlfaDireita, FONTE("Banco.CodParametroMovimento", c.Banco.CodParametroMovimento())},
};
// This field and kDocumento fall back on each other's number, so a title with just one of the two
// still fills both.
constexpr TCampoBoleto kSeuNumero[] = {
    {38, 62, Alfa, FONTE("SeuNumero", c.T().SeuNumero().isEmpty() ? c.T().NumeroDocumento() : c.T().SeuNumero())}};
// A fixed text, so it does not follow fpNumero when that changes.
constexpr TCampoBoleto kBanco[] = {{63, 65, Fixo, "237"}};
constexpr TCampoBoleto kAceite[] = {{94, 94, Fixo, "N"}, {95, 105, Brancos}};
constexpr TCampoBoleto kSemTipo[] = {{106, 106, Brancos}};
constexpr TCampoBoleto kDocumento[] = {
    {111, 120, Alfa, FONTE("NumeroDocumento", c.T().NumeroDocumento().isEmpty() ? c.T().SeuNumero()
                                                                                 : c.T().NumeroDocumento())}};
// Rounding comes before the conversion to an integer, which would cut the fraction: 0.29 * 100 is
// slightly below 29 in a double and would end as 28.
constexpr TCampoBoleto kJuros[] = {{161, 173, Num, FONTE("ValorMoraJuros", qint64(Round(c.T().ValorMoraJuros() * 100)))}};
constexpr TCampoBoleto kCEP[] = {{327, 334, Alfa, FONTE("Sacado.CEP", c.T().Sacado().CEP())}};
constexpr TCampoBoleto kAvalista[] = {
    {335, 349, Num,     FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()))},
    {350, 351, Brancos},
    {352, 394, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista())},
};
// The message lines as the title holds them; the record's capitals are the only change.
constexpr TCampoBoleto kMensagens[] = {
    {  2,  81, Alfa, FONTE("Mensagem[2]", LinhaMensagem(c.T(), 1))},
    { 82, 161, Alfa, FONTE("Mensagem[3]", LinhaMensagem(c.T(), 2))},
    {162, 241, Alfa, FONTE("Mensagem[4]", LinhaMensagem(c.T(), 3))},
    {242, 321, Alfa, FONTE("Mensagem[5]", LinhaMensagem(c.T(), 4))},
};
// The number is the column where a block begins and matches its first row, so the two must be
// changed together.
constexpr TTrocaBoleto kTrocas[] = {
    {TTipoRegistroCnab::HeaderArquivo, 47, kNomeHeader},
    {TTipoRegistroCnab::HeaderArquivo, 101, kParametroHeader},
    {TTipoRegistroCnab::Detalhe1, 38, kSeuNumero},
    {TTipoRegistroCnab::Detalhe1, 63, kBanco},
    {TTipoRegistroCnab::Detalhe1, 94, kAceite},
    {TTipoRegistroCnab::Detalhe1, 106, kSemTipo},
    {TTipoRegistroCnab::Detalhe1, 111, kDocumento},
    {TTipoRegistroCnab::Detalhe1, 161, kJuros},
    {TTipoRegistroCnab::Detalhe1, 327, kCEP},
    {TTipoRegistroCnab::Detalhe1, 335, kAvalista},
    {TTipoRegistroCnab::Detalhe2, 2, kMensagens},
};
// clang-format on

}  // namespace

TDOZuBancoBocomBBM::TDOZuBancoBocomBBM(TDOZuBanco *AOwner) : TDOZuBancoBradesco(AOwner)
{
    fpNumeroCorrespondente = 107;
    fpNumero = 237;
    fpDensidadeGravacao = QStringLiteral("01600000");
    // Cleared first, so that the parent's guidance lines do not stay ahead of this one.
    fpOrientacoesBanco.Clear();
    fpOrientacoesBanco.Add(QStringLiteral("Crédito cedido ao BANCO BOCOM BBM S/A. Pagamento somente por este boleto."));
}

const TLayoutCnabBoleto &TDOZuBancoBocomBBM::LayoutCnab400() const
{
    // The parent's layout is named in full, since a plain call would be virtual and come back into
    // this function while the static is still being built.
    static const TLayoutCnabBoleto lLayout("Bocom BBM CNAB 400", TDOZuBancoBradesco::LayoutCnab400(), kTrocas);
    return lLayout;
}

TDOZuTipoOcorrencia TDOZuBancoBocomBBM::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return kTabela.Membro(c); });
}

QString TDOZuBancoBocomBBM::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return kTabela.Codigo(ATipoOcorrencia);
}

QString TDOZuBancoBocomBBM::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // The texts already begin with their code, as in "02-Entrada Confirmada", so a caller need not
    // add it.
    return kTabela.TextoDoMembro(ATipoOcorrencia);
}

QString TDOZuBancoBocomBBM::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo)
{
    return TabelasBancoBradesco::DescricaoMotivoBocomBBM(ATipoOcorrencia, ACodMotivo);
}

QString TDOZuBancoBocomBBM::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    // Under CNAB 240 the lookup goes to the common base class and passes over the parent bank's
    // version.
    if (Boleto().LayoutRemessa() == c240)
        return TDOZuBancoClass::CodMotivoRejeicaoToDescricao(ATipoOcorrencia, ACodMotivo);
    // Reasons are looked up as text of at least two digits, so 5 becomes "05" for the overload
    // above.
    return CodMotivoRejeicaoToDescricao(ATipoOcorrencia, PadLeft(QString::number(ACodMotivo), 2, u'0'));
}

TDOZuTipoOcorrencia TDOZuBancoBocomBBM::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return TDOZuBancoBradesco::CodOcorrenciaToTipoRemessa(ACodOcorrencia);
}

QString TDOZuBancoBocomBBM::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return kTabelaMovimentos.Codigo(ATipoOcorrencia);
}

QString TDOZuBancoBocomBBM::GerarRegistroHeader240(int) { RecusarLayout(); }

void TDOZuBancoBocomBBM::LerRetorno240(TStringList &) { RecusarLayout(); }

void TDOZuBancoBocomBBM::LerRetorno400(TStringList &ARetorno)
{
    // Puts number and name back when the function ends, also when the reader throws. The first two
    // members are references to the bank's fields, while NomeAntes is a copy, so it must be taken
    // before fpNome changes below.
    struct TRestaurar {
        int &Numero;
        QString &Nome;
        QString NomeAntes;
        ~TRestaurar()
        {
            // The number is not saved beforehand: 237 is the value the constructor sets.
            Numero = 237;
            Nome = NomeAntes;
        }
    } lRestaurar{fpNumero, fpNome, fpNome};
    fpNome = QStringLiteral("BoComBBM");
    fpNumero = 107;
    // Runs while 107 and "BoComBBM" are in place; the guard is destroyed after it returns.
    TDOZuBancoBradesco::LerRetorno400(ARetorno);
}
