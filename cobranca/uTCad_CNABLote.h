#pragma once
#include "TBaseSistema.h"

class TAbsMemDataSet;
class TCfg_XMLconfiguracao;
class TDataSet;
class TField;

// What the billing layer did with each receivable instalment: a remittance batch
// and its items, a web-service registration and its request log, and the
// instruction changes asked for an instalment. The batch and the registration
// keep a copy of the account's 53 settings as they were, in CONFIG_GERAL.

// Shared by the batch and the registration: the settings snapshot.
class TCad_ComConfigGeral : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;
    // Every field of pDtSet (the loader's plain settings row) into the "FVIRTUAL_"
    // field of the same key, nulls included; the row must be in insert or edit.
    void PreencherConfigGeral(TDataSet *pDtSet);
    TCfg_XMLconfiguracao *Configuracao() const { return FConfiguracao; }

protected:
    void CreateDtSet() override;
    void CreateAfter() override;

private:
    TCfg_XMLconfiguracao *FConfiguracao = nullptr;
};

// One remittance file of one bank account (CNAB_LOTE).
class TCad_CNABLote : public TCad_ComConfigGeral {
public:
    using TCad_ComConfigGeral::TCad_ComConfigGeral;

protected:
    void CreateBefore() override;
};

// The instalments (or instruction changes) of a batch: a detail of TCad_CNABLote.
class TCad_CNABLoteItem : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};

// One instalment registered through the bank's web service (CNAB_WS).
class TCad_CNABWs : public TCad_ComConfigGeral {
public:
    using TCad_ComConfigGeral::TCad_ComConfigGeral;

protected:
    void CreateBefore() override;
};

// One request to a bank web service and its answer (CNAB_WS_LOG).
class TCad_CNABWsLog : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};

// One instruction change of an instalment and its sending status (CNAB_LOTE_ALTERACAO).
class TCad_CNABLoteAlteracao : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};
