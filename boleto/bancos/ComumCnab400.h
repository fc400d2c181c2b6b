#pragma once
#include <QString>

#include <span>

#include "DOZuCodigoLista.h"
#include "DateUtils.h"
#include "boleto/TContextoBoleto.h"
#include "boleto/TDOZuOcorrencia.h"
#include "boleto/TDOZuTitulo.h"

class TDOZuBancoClass;
class TDOZuTitulo;
class TStringList;
class TDOZuCalcDigito;

// What the Bradesco-style CNAB 400 layouts of HSBC, Banco do Nordeste, Bic, Bradesco SICOOB
// and the Safras share: the remittance codes, the return occurrence texts, the rejection
// motives of HSBC, Nordeste and Bic, and the few rules their records and readers repeat.
namespace ComumCnab400 {

// The remittance code of a title's occurrence ("01" for any kind not listed) and back
// (toRemessaRegistrar for any code not listed): HSBC, Nordeste, Bic and Bradesco SICOOB.
QString CodigoRemessa(TDOZuTipoOcorrencia ATipo);
TDOZuTipoOcorrencia TipoRemessa(int ACodigo);

// The texts of the Bradesco family's return occurrence codes (HSBC, Bic, Bradesco SICOOB);
// empty for a code without one.
QString DescricaoOcorrencia(int ACodigo);

// A motive text under its occurrence kind.
struct TMotivo {
    TDOZuTipoOcorrencia Tipo;
    int Codigo;
    const char *Texto;
};
// The text of AMotivo under ATipo, or the code in ADigitos digits (a longer number keeps its
// first ones) followed by " - Outros Motivos".
QString TextoMotivo(std::span<const TMotivo> AMotivos, TDOZuTipoOcorrencia ATipo, int ACodigo, int ADigitos);
QString OutrosMotivos(int ACodigo, int ADigitos);
// The one motive table HSBC, Banco do Nordeste and Bic answer with.
QString MotivoRejeicao(TDOZuTipoOcorrencia ATipo, int ACodigo);

// The code of a document kind, looked up trimmed; a kind without a row goes as the title
// holds it.
QString CodigoEspecie(std::span<const TCodigoTexto<const char *>> AEspecies, const QString &AEspecie,
                      Qt::CaseSensitivity ACaixa = Qt::CaseSensitive);

// A date as ddmmyy, "000000" before 2000 (an unset date included).
QString DataDesde2000(TDateTime AData);
// The payer's kind: "01" for a person, "02" for a company, AOutro for any other.
QString TipoSacado(const TDOZuTitulo &ATitulo, const char *AOutro);
// Whole days from the due date to a later date, zero-filled to two digits; a longer count is
// left whole for its field to refuse.
QString DiasAte(TDateTime AVencimento, TDateTime AData);

// The invoices of a title as the CNAB 400 type-4 records carry them, three to a record: each one
// 80 characters of number (15), amount in cents (13), issue date (ddmmyyyy) and access key (44).
// An amount or key that does not fit is refused naming the title and the invoice.
// ACompletar fills each group to three with empty slots (15 blanks and 65 zeros).
QList<QStringList> GruposNFe400(const TDOZuTitulo &ATitulo, bool ACompletar = false);
// Módulo 10 with weights 2 and 1 from the right, a product above 9 adding its digits: the digit.
QString DigitoModulo10(TDOZuCalcDigito &AModulo, const QString &ADocumento);

// The dynamic PIX code of a return's record 4 (location at 29 to 105, transaction at 106 to 140)
// on ATitulo, the title of the detail before it; a record before any title, or with either part
// blank, changes nothing.
void LerPix400(TDOZuTitulo *ATitulo, const QString &ALinha);

// A CNAB 400 return whose header names the beneficiary by agency, account and agreement: the
// lines' widths, the agency and account against the beneficiary's (unless it is read from the
// file), or the beneficiary taken from the file.
void ConferirCedenteRetorno400(TContextoRetornoBoleto &c);

// Every line of a return has the file's length (an empty line is no record): EDOZuBoleto
// naming the first one that has not.
void ConferirLinhasRetorno(const TStringList &ALinhas, int ATamanho);

// The occurrence code read, kept for the motives that follow it, and its kind on the title.
void LerOcorrencia(TContextoRetornoBoleto &c, const TLidoCnab &l);

// The five motives at 214 to 223 of a CNAB 240 segment T, each not blank with its text.
void LerMotivosSegmentoT(TDOZuBancoClass &ABanco, const QString &ALinha, TDOZuTitulo &ATitulo);

// The motives of a detail: the protest answer at 295 for occurrence 19, else the five fields
// at 319 to 328, the first kept even as "00" under the codes of APrimeiroSempre. A field that
// is not two digits (two blanks count as "00" under ABrancosZero) raises EConvertError.
void LerMotivos(TDOZuBancoClass &ABanco, const QString &ALinha, int ACodigo, TDOZuTitulo &ATitulo,
                std::span<const int> APrimeiroSempre, bool ABrancosZero = true);

}  // namespace ComumCnab400

// The assignor's kind and document, from the first detail of a CNAB 400 return.
#define CNAB400_RETORNO_INSCRICAO                                                                           \
    {2, 3, TLeituraCnab::Inteiro, "TipoInscricao",                                                          \
     [](TContextoRetornoBoleto &c, const TLidoCnab &l) { c.TipoInscricao = int(l.Inteiro); }},              \
    {4, 17, TLeituraCnab::ComoLido, "CNPJCPF",                                                              \
     [](TContextoRetornoBoleto &c, const TLidoCnab &l) { c.Documento = l.Texto.toString(); }}
// The CNAB 400 detail's amounts every one of these banks reads.
#define CNAB400_RETORNO_VALORES                                                                             \
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento), CNAB_VALOR_RETORNO(176, 188, ValorDespesaCobranca),       \
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento), CNAB_VALOR_RETORNO(241, 253, ValorDesconto),             \
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),                                                            \
    {267, 279, TLeituraCnab::Valor, "ValorMoraJuros",                                                       \
     [](TContextoRetornoBoleto &c, const TLidoCnab &l) { c.Titulo->SetValorMoraJuros(l.Valor.ToDouble()); }}
// Other expenses and IOF, which HSBC's detail leaves out.
#define CNAB400_RETORNO_DESPESAS_IOF                                                                        \
    CNAB_VALOR_RETORNO(189, 201, ValorOutrasDespesas), CNAB_VALOR_RETORNO(215, 227, ValorIOF)
// The return codes Bic and Bradesco SICOOB read alike, as rows of their code tables.
#define OCORRENCIAS_BRADESCO_400                                                                            \
    {"02", toRetornoRegistroConfirmado}, {"03", toRetornoRegistroRecusado}, {"99", toRetornoRegistroRecusado}, \
    {"06", toRetornoLiquidado}, {"09", toRetornoBaixadoViaArquivo}, {"10", toRetornoBaixadoInstAgencia},    \
    {"11", toRetornoTituloEmSer}, {"12", toRetornoAbatimentoConcedido}, {"13", toRetornoAbatimentoCancelado}, \
    {"14", toRetornoVencimentoAlterado}, {"15", toRetornoLiquidadoEmCartorio}, {"16", toRetornoTituloPagoEmCheque}, \
    {"17", toRetornoLiquidadoAposBaixaOuNaoRegistro}, {"18", toRetornoAcertoDepositaria},                   \
    {"19", toRetornoRecebimentoInstrucaoProtestar}, {"20", toRetornoRecebimentoInstrucaoSustarProtesto},    \
    {"21", toRetornoAcertoControleParticipante}, {"22", toRetornoTituloPagamentoCancelado},                 \
    {"23", toRetornoEncaminhadoACartorio}, {"24", toRetornoEntradaRejeitaCEPIrregular},                     \
    {"27", toRetornoBaixaRejeitada}, {"28", toRetornoDebitoTarifas},                                        \
    {"30", toRetornoAlteracaoOutrosDadosRejeitada}, {"32", toRetornoComandoRecusado},                       \
    {"33", toRetornoRecebimentoInstrucaoAlterarDados}, {"34", toRetornoRetiradoDeCartorio},                 \
    {"35", toRetornoDesagendamentoDebitoAutomatico}
