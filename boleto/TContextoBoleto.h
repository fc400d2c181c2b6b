#pragma once
#include <QString>

#include "boleto/cnab/TLayoutCnab.h"
#include "boleto/cnab/TRetornoCnab.h"
#include "boleto/cnab/TTabelaCodigosCnab.h"

class TDOZuBancoClass;
class TStringList;
class TDOZuBoleto;
class TDOZuCedente;
class TDOZuTitulo;

// The context in which the bank classes of the boleto component write a record: the live
// bank class, its component, the title (none for headers and trailers) and what a record
// works out once before its fields are read.
struct TContextoBoleto : TContextoCnab {
    explicit TContextoBoleto(TDOZuBancoClass &ABanco, const TDOZuTitulo *ATitulo = nullptr);
    QString Origem() const override;

    const TDOZuCedente &Cedente() const;
    // The title of a detail record; raises EDOZuBoleto in a record without one.
    const TDOZuTitulo &T() const;

    TDOZuBancoClass &Banco;
    TDOZuBoleto &Boleto;
    const TDOZuTitulo *Titulo = nullptr;
    int NumeroRemessa = 0;
    TDateTime Agora = 0;
    // The CNAB 240 headers' account block.
    QString BlocoConta;
};

// The context of the readers: the title being filled and the assignor's values of the header
// (and of the first detail) that the reader's checks use.
struct TContextoRetornoBoleto {
    explicit TContextoRetornoBoleto(TDOZuBancoClass &ABanco);

    TDOZuBancoClass &Banco;
    TDOZuBoleto &Boleto;
    TDOZuTitulo *Titulo = nullptr;
    const TStringList *Linhas = nullptr;  // the whole file, for a check that reads another line
    int Linha = 0;  // the number (1-based) of the line being read, for what cannot be read in it
    int Janela = 0;  // first year of the two-digit-year window
    QString CodigoCedente;
    QString NomeCedente;
    QString Convenio;
    QString Documento;
    QString Agencia;
    QString AgenciaDigito;
    QString Conta;
    QString ContaDigito;
    int TipoInscricao = 0;
    int CodigoOcorrencia = 0;
    Currency Parcela;  // an amount the bank gives in two fields
    QString LocalPix;  // a dynamic PIX code's location and transaction
    QString TxIdPix;
};

using TCampoBoleto = TCampoCnab<TContextoBoleto>;
using TFonteBoleto = TFonteCnab<TContextoBoleto>;
using TRegistroBoleto = TRegistroCnab<TContextoBoleto>;
using TTrocaBoleto = TTrocaCnab<TContextoBoleto>;
using TLayoutCnabBoleto = TLayoutCnab<TContextoBoleto>;
using TCampoRetornoBoleto = TCampoRetornoCnab<TContextoRetornoBoleto>;
using TRegistroRetornoBoleto = TRegistroRetornoCnab<TContextoRetornoBoleto>;
using TRetornoCnabBoleto = TRetornoCnab<TContextoRetornoBoleto>;

// Rows of a bank's return field table that set the title's field of the same name from what
// was read, with no condition of their own.
#define CNAB_VALOR_RETORNO(De, Ate, Campo)                                                                   \
    {De, Ate, TLeituraCnab::Valor, #Campo,                                                                  \
     [](TContextoRetornoBoleto &c, const TLidoCnab &l) { c.Titulo->Set##Campo(l.Valor); }}
#define CNAB_TEXTO_RETORNO(De, Ate, Campo)                                                                   \
    {De, Ate, TLeituraCnab::ComoLido, #Campo,                                                               \
     [](TContextoRetornoBoleto &c, const TLidoCnab &l) { c.Titulo->Set##Campo(l.Texto.toString()); }}
#define CNAB_DATA_RETORNO(De, Ate, Leitura, Campo)                                                          \
    {De, Ate, TLeituraCnab::Leitura, #Campo,                                                                \
     [](TContextoRetornoBoleto &c, const TLidoCnab &l) { c.Titulo->Set##Campo(l.Data); }}
// The FEBRABAN CNAB 240 segment U's amounts, in its positions.
#define CNAB240_RETORNO_VALORES_U                                                                           \
    {18, 32, TLeituraCnab::Valor, "ValorMoraJuros",                                                         \
     [](TContextoRetornoBoleto &c, const TLidoCnab &l) { c.Titulo->SetValorMoraJuros(l.Valor.ToDouble()); }}, \
    CNAB_VALOR_RETORNO(33, 47, ValorDesconto), CNAB_VALOR_RETORNO(48, 62, ValorAbatimento),                 \
    CNAB_VALOR_RETORNO(63, 77, ValorIOF), CNAB_VALOR_RETORNO(78, 92, ValorPago),                            \
    CNAB_VALOR_RETORNO(93, 107, ValorRecebido), CNAB_VALOR_RETORNO(108, 122, ValorOutrasDespesas),          \
    CNAB_VALOR_RETORNO(123, 137, ValorOutrosCreditos)
// Document kinds: the title's EspecieDoc text to the layout's code.
using TEspeciesDocCnab = TTabelaCodigosCnab<const char *>;
