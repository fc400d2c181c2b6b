/*
 * Translates codes between the bank's CNAB 400 files and the program, and adapts the inherited
 * CNAB 400 layout. On a return, LerMotivosRetorno400 cuts the motives out of the line and
 * CodMotivoRejeicaoToDescricao looks each up in the table that GrupoDe picks for the title's
 * occurrence, so the occurrence must be set first. On a remittance, small overrides supply the
 * movement, kind and fine, while kTrocas replaces some columns of the parent's records.
 */
#include "boleto/bancos/DOZuBancoCresolSCRS.h"

#include <span>

#include "Exception.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/bancos/TabelasBancoBradesco.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// clang-format off
constexpr TCodigoTexto<const char *> kEspecies[] = {
    {"01", "CH"}, {"02", "DM"}, {"04", "DS"}, {"06", "DR"}, {"07", "LC"}, {"12", "NP"}, {"17", "RC"}, {"19", "ND"},
    {"26", "WR"}, {"27", "DE"}, {"28", "DAM"}, {"29", "DU"}, {"30", "EC"}, {"99", "OU"},
};

// A motive row: matched by its text exactly, or (without one) by the code read as a number.
struct TMotivo {
    // Null marks a row matched by number. Where a text is set, Numero is not looked at, so the 0
    // in those rows does not stand for code "00".
    const char *Texto;
    int Numero;
    // Already begins with the code, so it is returned whole; the group's default text, by
    // contrast, is appended to the code.
    const char *Descricao;
};
constexpr TMotivo kAbatimentoCancelado[] = {{nullptr, 0, "00-Ocorrência aceita, abatimento cancelado"}};
constexpr TMotivo kAbatimentoConcedido[] = {{nullptr, 0, "00-Ocorrência aceita, abatimento concedido"}};
// The rows the bank's lists are known by; the other codes of a group answer its default text.
constexpr TMotivo kRegistro[] = {
    {"A1", 0, "A1-Rejeição da alteração do número controle do participante"},
    {"B1", 0, "B1-Autoriza recebimento parcial"},
    {nullptr, 0, "00-Ocorrência aceita, entrada confirmada"},
    {nullptr, 1, "01-Código do Banco Inválido"},
    {nullptr, 9, "09-Nosso Número Duplicado"},
    {nullptr, 99, "99-Rejeição da alteração do número do título dado pelo cedente"},
};
// Numbers are compared as values, so "14" finds the second row whatever zeros precede it.
constexpr TMotivo kBaixadoAgencia[] = {
    {nullptr, 0, "00-Baixado conforme instrucoes na agencia"}, {nullptr, 14, "14-Titulo protestado"},
    {nullptr, 15, "15-Titulo excluido"}, {nullptr, 16, "16-Titulo baixado pelo banco por decurso de prazo"},
    {nullptr, 20, "20-Titulo baixado e transferido para desconto"},
};
constexpr TMotivo kLiquidacao[] = {
    {nullptr, 0, "00-Ocorrência aceita, liquidação normal"},
    {nullptr, 37, "37-Liquidado por meio de Central de Atendimento (Telefone)"},
};
constexpr TMotivo kBaixaRejeitada[] = {{nullptr, 0, "00-Ocorrência aceita, baixa rejeitada"}};
constexpr TMotivo kTarifas[] = {{nullptr, 1, "01-Tarifa de Extrato de Posição"}};
constexpr TMotivo kDesagendamento[] = {
    {nullptr, 81, "81-Tentativas esgotadas, baixado"}, {nullptr, 82, "82-Tentativas esgotadas, pendente"},
    {nullptr, 83, "83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
    {nullptr, 84, "84-Cancelado pelo sacado e baixado, conforme negociação"},
};
constexpr TMotivo kCartorio[] = {
    {"G2", 0, "G2-Título aceito: sem a assinatura do sacado"}, {"G3", 0, "G3-Título aceito: rasurado ou rasgado"},
    {"G4", 0, "G4-Título aceito: falta título(agência cedente deverá enviá-lo)"},
    {"G6", 0, "G6-Título aceito: sem endosso ou cedente irregular"},
    {"G7", 0, "G7-Título aceito: valor por extenso diferente do valor numérico"},
};
constexpr TMotivo kCep[] = {{nullptr, 48, "48-CEP irregular"}};
constexpr TMotivo kLiquidadoCartorio[] = {{nullptr, 0, "00-Ocorrência aceita, liquidação em cartório"}};
constexpr TMotivo kSacado[] = {
    {"M2", 0, "M2-Não reconhecimento da dívida pelo sacado"}, {nullptr, 78, "78-Sacado alega que faturamento e indevido"},
    {nullptr, 116, "116-Sacado aceita/reconhece o faturamento"},
};
constexpr TMotivo kProtesto[] = {{"A", 0, "A-Aceito"}, {"D", 0, "D-Desprezado"}};
constexpr TMotivo kSustacao[] = {{nullptr, 0, "00-Ocorrência aceita, sustação de protesto"}};
constexpr TMotivo kVencimento[] = {{nullptr, 0, "00-Ocorrência aceita, vencimento alterado"}};
constexpr TMotivo kNegativacao[] = {{"S1", 0, "S1 \u2013 Rejeitado pela empresa de negativação parceira."}};
constexpr TMotivo kExclusaoNegativacao[] = {
    {"N1", 0, "N1-Decurso de Prazo"}, {"N2", 0, "N2-Determinação Judicial"}, {"N3", 0, "N3-Solicitação de Empresa Conveniada"},
    {"N4", 0, "N4-Devolução de Comunicado pelos Correios"}, {"N5", 0, "N5-Diversos"},
};
// Shorter than the exclusion list above on purpose of lookup: "N1" under this occurrence finds no
// row and gives "N1 - Outros Motivos".
constexpr TMotivo kInformacao[] = {{"N4", 0, "N4-Devolução de Comunicado pelos Correios"}, {"N5", 0, "N5-Diversos"}};
// clang-format on

const char *const kOutros = " - Outros Motivos";
// Used for rejected entries and exclusions of negativação and for occurrences that have no table
// at all.
const char *const kNaoIdentificados = " - Motivos não identificados";

// The span only points at one of the tables above. They last as long as the program, so a group
// can be returned by value and kept.
struct TGrupo {
    std::span<const TMotivo> Linhas;
    const char *Padrao;
};

TGrupo GrupoDe(TDOZuTipoOcorrencia ATipo)
{
    // Several occurrences share a table, so a new row in kRegistro shows up under all six kinds
    // that use it.
    switch (ATipo) {
    case toRetornoAbatimentoCancelado: return {kAbatimentoCancelado, kOutros};
    case toRetornoAbatimentoConcedido: return {kAbatimentoConcedido, kOutros};
    case toRetornoAlteracaoDadosRejeitados:
    case toRetornoAlteracaoOutrosDadosRejeitada:
    case toRetornoComandoRecusado:
    case toRetornoInstrucaoRejeitada:
    case toRetornoRegistroConfirmado:
    case toRetornoRegistroRecusado: return {kRegistro, kOutros};
    case toRetornoBaixadoInstAgencia: return {kBaixadoAgencia, kOutros};
    case toRetornoBaixadoViaArquivo:
    case toRetornoLiquidado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro: return {kLiquidacao, kOutros};
    case toRetornoBaixaRejeitada: return {kBaixaRejeitada, kOutros};
    case toRetornoDebitoTarifas: return {kTarifas, kOutros};
    case toRetornoDesagendamentoDebitoAutomatico: return {kDesagendamento, kOutros};
    case toRetornoEntradaEmCartorio: return {kCartorio, kOutros};
    case toRetornoEntradaRejeitaCEPIrregular: return {kCep, kOutros};
    case toRetornoLiquidadoEmCartorio: return {kLiquidadoCartorio, kOutros};
    case toRetornoOcorrenciasDoSacado: return {kSacado, kOutros};
    case toRetornoRecebimentoInstrucaoProtestar: return {kProtesto, kOutros};
    case toRetornoRecebimentoInstrucaoSustarProtesto: return {kSustacao, kOutros};
    case toRetornoVencimentoAlterado: return {kVencimento, kOutros};
    case toRetornoEntradaNegativacaoRejeitada:
    case toRetornoExclusaoNegativacaoRejeitada: return {kNegativacao, kNaoIdentificados};
    case toRetornoExcusaoNegativacaoOutrosMotivos: return {kExclusaoNegativacao, kOutros};
    case toRetornoOcorrenciaInfOutrosMotivos: return {kInformacao, kOutros};
    // No rows: the lookup loop is skipped and the answer is the code followed by the default text.
    default: return {{}, kNaoIdentificados};
    }
}

// A plain number (digits only), or -1.
int NumeroDoCodigo(const QString &ACodigo)
{
    // Comparing with the digits alone turns away mixed codes. Otherwise "A1" would be read as 1
    // and answer the text of motive 01.
    return !ACodigo.isEmpty() && SoDigitos(ACodigo) == ACodigo ? Inteiro(ACodigo) : -1;
}

constexpr int kPrimeiroMotivoSempre[] = {2, 6, 9, 10, 15, 17};

}  // namespace

TDOZuBancoCresolSCRS::TDOZuBancoCresolSCRS(TDOZuBanco *AOwner) : TDOZuBancoNumeroBradesco(AOwner)
{
    // The values of a Bradesco slip with 133 as correspondent. A derived class that is a bank of
    // its own has to set them again in its constructor, which runs after this one.
    fpDigito = 2;
    fpNome = QStringLiteral("Bradesco");
    fpNumero = 237;
    fpNumeroCorrespondente = 133;
    fpTamanhoAgencia = 5;
}

QString TDOZuBancoCresolSCRS::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo)
{
    // The same code means different things under different occurrences: "00" is a confirmed entry
    // in one table and a normal payment in another.
    const TGrupo g = GrupoDe(ATipoOcorrencia);
    const int lNumero = NumeroDoCodigo(ACodMotivo);
    // The first matching row wins. Under kRegistro, "01" is read as 1 and finds the invalid bank
    // code, while "A1" has to match its row letter for letter, case included.
    for (const TMotivo &m : g.Linhas)
        if (m.Texto ? ACodMotivo == QLatin1StringView(m.Texto) : lNumero >= 0 && lNumero == m.Numero)
            return QString::fromUtf8(m.Descricao);
    // No row matched: "5" is filled to "05" and becomes "05 - Outros Motivos".
    return PadLeft(ACodMotivo, 2, u'0') + QString::fromUtf8(g.Padrao);
}

// Bradesco's remittance codes, but for the protest cancellations at 10 and 11 (not 18 and 19).
TDOZuTipoOcorrencia TDOZuBancoCresolSCRS::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    switch (ACodOcorrencia) {
    case 10: return toRemessaCancelarInstrucaoProtestoBaixa;
    case 11: return toRemessaCancelarInstrucaoProtesto;
    // Caught before the shared table, where these two are Bradesco's protest cancellations; here
    // they count as a plain registration.
    case 18:
    case 19: return toRemessaRegistrar;
    default:
        return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return TabelasBancoBradesco::OcorrenciasRemessa().Membro(c); });
    }
}

QString TDOZuBancoCresolSCRS::AgenciaCodigoBarras() const
{
    const QString lAgencia = Boleto().Cedente().Agencia().trimmed();
    bool lOk = false;
    const qint64 n = lAgencia.toLongLong(&lOk);
    // Going through a number drops leading zeros before the four digits are made: "01234" gives
    // "1234" and "123" gives "0123". Text that is not a number, or a negative one, gives "0000".
    return PadLeft(QString::number(lOk && n >= 0 ? n : 0), 4, u'0');
}

QString TDOZuBancoCresolSCRS::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // The agency is the four-digit form from the barcode, not the text as registered: "00123",
    // digit 4, account 5678-9 shows as "0123-4/5678-9".
    return AgenciaCodigoBarras() + u'-' + c.AgenciaDigito() + u'/' + c.Conta() + u'-' + c.ContaDigito();
}

// Chosen by the layout the boleto is set to, not by looking at the line.
int TDOZuBancoCresolSCRS::DefinePosicaoAgenciaRetorno() { return Boleto().LayoutRemessa() == c240 ? 53 : 25; }

QString TDOZuBancoCresolSCRS::MovimentoRemessa(TDOZuTipoOcorrencia ATipo) const
{
    // The counterpart of CodOcorrenciaToTipoRemessa. The two cancellations have to be answered
    // before the shared table, or the code written would not read back as the same occurrence.
    switch (ATipo) {
    case toRemessaCancelarInstrucaoProtestoBaixa: return QStringLiteral("10");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("11");
    default: return TabelasBancoBradesco::MovimentosRemessa(false).Codigo(ATipo);
    }
}

QString TDOZuBancoCresolSCRS::EspecieRemessa(const QString &AEspecie) const
{
    // The table is this source's own; the CNAB 240 writer of the derived class keeps a different
    // one, with BDP but without WR.
    return ComumCnab400::CodigoEspecie(kEspecies, AEspecie);
}

double TDOZuBancoCresolSCRS::PercentualMultaRemessa(const TDOZuTitulo &ATitulo) const
{
    // With MultaValorFixo set, PercentualMulta holds an amount of money: 10 on a document of 500
    // gives 10 * 100 / 500 = 2 percent.
    if (!ATitulo.MultaValorFixo())
        return ATitulo.PercentualMulta();
    const double lValor = ATitulo.ValorDocumento().ToDouble();
    // A document without a value has no percentage to express, and the test also keeps the
    // division away from zero.
    return lValor > 0 ? ATitulo.PercentualMulta() * 100 / lValor : 0;
}

void TDOZuBancoCresolSCRS::ConferirCodigoEmpresaRetorno(const QString &ACodigo) const
{
    // The whole field is compared: an agreement of "4567" has to arrive as sixteen zeros and 4567.
    // Punctuation in the registered agreement is ignored, but that in the file is not.
    if (ACodigo != PadLeft(SoDigitos(Boleto().Cedente().Convenio()), 20, u'0'))
        throw Exception(QStringLiteral("Código da Empresa do arquivo inválido"));
}

int TDOZuBancoCresolSCRS::CodigoOcorrenciaRetorno400(const QString &ALinha, int) const
{
    // Read as a number, so "02" arrives as 2, the form LerMotivosRetorno400 compares with.
    return Inteiro(TrechoCnab(ALinha, 109, 110));
}

// Motives are two characters as written (letters among them): none is read as a number.
void TDOZuBancoCresolSCRS::LerMotivosRetorno400(TContextoRetornoBoleto &c, const QString &ALinha)
{
    TDOZuTitulo &t = *c.Titulo;
    // Occurrence 19 is left to the shared reader, and none of the rules below applies to it.
    if (c.CodigoOcorrencia == 19) {
        ComumCnab400::LerMotivos(*this, ALinha, 19, t, {});
        return;
    }
    const TDOZuTipoOcorrencia lTipo = t.OcorrenciaOriginal().Tipo();
    // For these occurrences a first motive of "00" is an answer in itself and gets its text from
    // the table; for the others it means that there is no motive.
    const bool lPrimeiroSempre = Um(c.CodigoOcorrencia, {2, 6, 9, 10, 15, 17});
    for (int i = 0; i < 5; ++i) {
        // Five pairs of columns: 319 and 320 for the first, 327 and 328 for the last.
        const QString lCodigo = Trecho(ALinha, 319 + 2 * i, 320 + 2 * i);
        const bool lZero = lCodigo == u"00";
        // The first position always leaves an entry, either here or in the branch below. The later
        // four are skipped when they are "00" or blank.
        if (i == 0 ? (lPrimeiroSempre || !lZero) : (!lZero && !lCodigo.trimmed().isEmpty())) {
            t.MotivoRejeicaoComando().Add(lCodigo);
            t.DescricaoMotivoRejeicaoComando().Add(CodMotivoRejeicaoToDescricao(lTipo, lCodigo));
        } else if (i == 0) {
            // A placeholder, so that past the branch for 19 both lists gain at least one entry and
            // stay the same length.
            t.MotivoRejeicaoComando().Add(QStringLiteral("00"));
            t.DescricaoMotivoRejeicaoComando().Add(QStringLiteral("Sem Motivo"));
        }
    }
}

// --- layout: Uniprime's records with Cresol's fields

using TContextoFontes = TContextoBoleto;

namespace {

// clang-format off
constexpr TCampoBoleto kConvenio[] = {{27, 46, Num, FONTE("Cedente.Convenio", c.Cedente().Convenio())}};
// Columns 47 to 76 hold 30 characters, the length the name is cut to.
constexpr TCampoBoleto kNome[] = {{47, 76, AlfaDireita, FONTE("Cedente.Nome", c.Cedente().Nome().left(30))}};
// Taken from the bank at hand, so a derived class that inherits this layout writes its own name:
// "Cresol" instead of "Bradesco".
constexpr TCampoBoleto kNomeBanco[] = {{80, 94, Alfa, FONTE("Banco.Nome", c.Banco.Nome())}};
constexpr TCampoBoleto kBrancos109[] = {{109, 110, Brancos}};
constexpr TCampoBoleto kBrancos63[] = {{63, 65, Brancos}};
constexpr TCampoBoleto kBrancos83[] = {{83, 92, Brancos}};
constexpr TCampoBoleto kBrancos140[] = {{140, 147, Brancos}};
constexpr TCampoBoleto kBrancos150[] = {{150, 150, Brancos}};
constexpr TCampoBoleto kBrancos157[] = {{157, 160, Brancos}};
constexpr TCampoBoleto kBrancos335[] = {{335, 394, Brancos}};
// One exchange may bring several fields: zeros up to 359, then blanks from 360 to 366.
constexpr TCampoBoleto kZeros322[] = {{322, 359, Zeros}, {360, 366, Brancos}};
// Each row names a record, the column where the exchange starts and the fields to put there; that
// column must equal the start of the first field. What is not named stays as inherited.
constexpr TTrocaBoleto kTrocas[] = {
    {TTipoRegistroCnab::HeaderArquivo, 27, kConvenio},
    {TTipoRegistroCnab::HeaderArquivo, 47, kNome},
    {TTipoRegistroCnab::HeaderArquivo, 80, kNomeBanco},
    {TTipoRegistroCnab::HeaderArquivo, 109, kBrancos109},
    {TTipoRegistroCnab::Detalhe1, 63, kBrancos63},
    {TTipoRegistroCnab::Detalhe1, 83, kBrancos83},
    {TTipoRegistroCnab::Detalhe1, 140, kBrancos140},
    {TTipoRegistroCnab::Detalhe1, 150, kBrancos150},
    {TTipoRegistroCnab::Detalhe1, 157, kBrancos157},
    {TTipoRegistroCnab::Detalhe1, 335, kBrancos335},
    {TTipoRegistroCnab::Detalhe2, 322, kZeros322},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoCresolSCRS::LayoutCnab400() const
{
    // The parent's layout has to be asked for by its class name. A plain call to LayoutCnab400
    // would come back to this override while the static is still being built.
    static const TLayoutCnabBoleto lLayout("Cresol SC/RS CNAB 400", TDOZuBancoNumeroBradesco::LayoutCnab400(), kTrocas);
    return lLayout;
}
