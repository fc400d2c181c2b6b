#pragma once
#include <memory>

#include "TBase.h"

class TAbsDtSrc;
class TAbsMemDataSet;
class TCad_CNABLote;
class TCad_CNABWs;
class TCad_ContaCorrenteBoleto;
class TDataSet;
class TField;

// Where boleto settings come from: a bank account's configuration, a batch's
// snapshot or a web-service registration's snapshot.
enum TLocalConfig : quint8 { TLcCfg_ContaCorrente, TLcCfg_Lote, TLcCfg_CnabWs };

// The settings of one configuration as one in-memory row of the 53 keys under
// their plain names. The folders and credentials always come from the account's
// configuration when one is known (never from an old snapshot); credentials are
// clear here and nowhere else.
class TCns_ContaCorrenteConfigLoader : public TBase {
public:
    explicit TCns_ContaCorrenteConfigLoader(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TCns_ContaCorrenteConfigLoader() override;

    // Replaces the row by the settings of pCodigo in pLocalConfig; rolls back and raises
    // on failure. A web-service record of an account without a principal configuration
    // raises "Configuração de boleto não localizado!".
    void PopularDtSet(TLocalConfig pLocalConfig, qint32 pCodigo);
    // A key's field; a name that is not a key raises the data set's field-not-found error.
    TField *Campo(const QString &pFieldName) override;

    TAbsMemDataSet *DtSet() const { return FDtSet.get(); }
    TAbsDtSrc *DtSrc() const { return FDtSrc.get(); }

protected:
    void AfterConstruction() override;

private:
    void CopiarRegistro(TDataSet *pOrigem);

    TCad_ContaCorrenteBoleto *FCCBoleto = nullptr;
    TCad_CNABLote *FCNABLote = nullptr;
    TCad_CNABWs *FCnabWs = nullptr;
    std::unique_ptr<TAbsMemDataSet> FDtSet;
    std::unique_ptr<TAbsDtSrc> FDtSrc;
};
