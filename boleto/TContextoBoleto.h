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
// Document kinds: the title's EspecieDoc text to the layout's code.
using TEspeciesDocCnab = TTabelaCodigosCnab<const char *>;
