/*
 * Adapts the shared Bradesco-style bank to Uniprime by filling in its hooks. The inherited class
 * does the reading and writing, while the overrides here supply the identity, the reason texts,
 * the movement and kind codes and the printed company code. On a return, one hook compares the
 * company code of the file with the registered one, and another copies the code read into the
 * cedente.
 */
#include "boleto/bancos/DOZuBancoUniprime.h"

#include "Exception.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/bancos/TabelasBancoBradesco.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

// clang-format off
// The rows the bank's list is known by; other codes answer "NN - Outros Motivos".
constexpr ComumCnab400::TMotivo kMotivos[] = {
    {toRetornoBaixadoInstAgencia, 0, "00-Baixado conforme instrucoes na agencia"},
    {toRetornoBaixadoInstAgencia, 14, "14-Titulo protestado"},
    {toRetornoBaixadoInstAgencia, 15, "15-Titulo excluido"},
    {toRetornoBaixadoInstAgencia, 16, "16-Titulo baixado pelo banco por decurso de prazo"},
    {toRetornoBaixadoInstAgencia, 20, "20-Titulo baixado e transferido para desconto"},
    {toRetornoBaixadoViaArquivo, 0, "00-Ocorrencia aceita"},
    {toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
    {toRetornoDesagendamentoDebitoAutomatico, 81, "81-Tentativas esgotadas, baixado"},
    {toRetornoDesagendamentoDebitoAutomatico, 82, "82-Tentativas esgotadas, pendente"},
    {toRetornoDesagendamentoDebitoAutomatico, 83, "83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
    {toRetornoDesagendamentoDebitoAutomatico, 84, "84-Cancelado pelo sacado e baixado, conforme negociação"},
    {toRetornoEntradaRejeitaCEPIrregular, 48, "48-CEP invalido"},
    {toRetornoLiquidado, 0, "00-Titulo pago com dinheiro"},
    {toRetornoLiquidado, 15, "15-Titulo pago com cheque"},
    {toRetornoLiquidado, 42, "42-Rateio nao efetuado"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 0, "00-Pago com dinheiro"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 15, "15-Pago com cheque"},
    {toRetornoLiquidadoEmCartorio, 0, "00-Pago com dinheiro"},
    {toRetornoLiquidadoEmCartorio, 15, "15-Pago com cheque"},
    {toRetornoOcorrenciasDoSacado, 78, "78-Sacado alega que faturamento e indevido"},
    {toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 1, "01-Código do Banco inválido"},
    {toRetornoBaixaRejeitada, 7, "07-Agencia\\Conta\\Digito invalidos"},
    {toRetornoComandoRecusado, 94, "94-Título Penhorado \u2013 Instrução Não Liberada pela Agência"},
    {toRetornoDebitoTarifas, 2, "02-Tarifa de permanência título cadastrado"},
    {toRetornoDebitoTarifas, 13, "13-Tarifa titulo pago no Uniprime"},
    {toRetornoDebitoTarifas, 85, "85-Sem uso"},
    {toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Uniprime"},
    {toRetornoRegistroConfirmado, 0, "00-Ocorrencia aceita"},
    {toRetornoRegistroConfirmado, 1, "01-Codigo de banco inválido"},
    {toRetornoRegistroRecusado, 2, "02-Codigo do registro detalhe invalido"},
};
// clang-format on

}  // namespace

// The base constructor runs first, so sizes and calculation settings not assigned here keep the
// values it gave them.
TDOZuBancoUniprime::TDOZuBancoUniprime(TDOZuBanco *AOwner) : TDOZuBancoNumeroBradesco(AOwner)
{
    fpDigito = 10;
    fpNome = QStringLiteral("Uniprime");
    fpNumero = 99;
    fpTamanhoAgencia = 4;
}

QString TDOZuBancoUniprime::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    // The type is part of the key: 15 is an excluded title under toRetornoBaixadoInstAgencia and a
    // cheque payment under toRetornoLiquidado. The same list serves whatever layout is in use.
    return ComumCnab400::TextoMotivo(kMotivos, ATipoOcorrencia, ACodMotivo, 2);
}

// The remittance codes, both ways, are Bradesco's CNAB 400 ones.
TDOZuTipoOcorrencia TDOZuBancoUniprime::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    // The number is turned into two-character text before the lookup, so 2 is searched as "02".
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return TabelasBancoBradesco::OcorrenciasRemessa().Membro(c); });
}

// The title plays no part; the text comes from the cedente alone, as in "1234-5/1234567-8". The
// separators are fixed, so an empty digit still leaves its hyphen.
QString TDOZuBancoUniprime::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &c = Boleto().Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito() + u'/' + c.Conta() + u'-' + c.ContaDigito();
}

QString TDOZuBancoUniprime::MovimentoRemessa(TDOZuTipoOcorrencia ATipo) const
{
    // Writing looks in MovimentosRemessa, while reading back looks in OcorrenciasRemessa, so a new
    // movement may have to be known to both.
    return TabelasBancoBradesco::MovimentosRemessa(false).Codigo(ATipo);
}

QString TDOZuBancoUniprime::EspecieRemessa(const QString &AEspecie) const { return EspecieUniprime(AEspecie); }

void TDOZuBancoUniprime::ConferirCodigoEmpresaRetorno(const QString &ACodigo) const
{
    // The registered code is brought to the file's 20 characters before comparing, "12345"
    // becoming fifteen zeros and "12345". The match is on text, so the caller must pass the field
    // with its leading zeros. A difference throws and the return is not read on.
    if (ACodigo != PadLeft(Boleto().Cedente().CodigoCedente(), 20, u'0'))
        throw Exception(QStringLiteral("Código da Empresa do arquivo inválido"));
}

void TDOZuBancoUniprime::LerCedenteRetorno400(const TContextoRetornoBoleto &c) const
{
    // The inherited reading goes first so that the company code from the context is the value that
    // remains. The context is const, but the boleto it refers to is changed.
    TDOZuBancoNumeroBradesco::LerCedenteRetorno400(c);
    c.Boleto.Cedente().SetCodigoCedente(c.CodigoCedente);
}
