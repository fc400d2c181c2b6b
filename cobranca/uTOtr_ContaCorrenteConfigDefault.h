#pragma once
#include <QString>
#include <span>

#include "IDataSetAcesso.h"

class TDataSet;

// How a record's data set exposes the boleto settings: every key backed by the
// XML document (named "FVIRTUAL_" + key), only the six document keys of a bank
// account's configuration, or every key as a plain field (the loader's row).
enum TTipoDtSet : quint8 { TTpDtSet_FullVirtual, TTpDtSet_HalfVirtual, TTpDtSet_NonVirtual };

// One boleto settings key: its name, field type and size, whether a bank account
// keeps it in the document, and whether it is a credential.
struct TChaveConfigBoleto {
    const char *Nome;
    TFieldType Tipo;
    int Tamanho;
    bool Meio;
    bool Segredo;
};

class TOtr_ContaCorrenteConfigDefault {
public:
    TOtr_ContaCorrenteConfigDefault() = delete;

    // The 53 keys in their fixed order: the order fields are defined in and a new
    // document lists its elements in.
    static std::span<const TChaveConfigBoleto> Chaves();
    // The key of a field name, with or without the "FVIRTUAL_" prefix; null for none.
    static const TChaveConfigBoleto *Chave(const QString &pCampo);
    // Adds the keys' field definitions to pDtSet as pTipoDtSet says, before its fields
    // are made. Any failure (a field already defined) is re-raised as an internal error.
    static void SetDtSetFields(TDataSet *pDtSet, TTipoDtSet pTipoDtSet);

    static QString Prefixo() { return QStringLiteral("FVIRTUAL_"); }
    // The credentials stored sealed: WS_CLIENT_SECRET, WS_APPLICATION_KEY and WS_ARQUIVO_KEY.
    static bool EhSegredo(const QString &pCampo);
};
