/*
 * Creates and fills postal-code tables on a connected database, in one of two shapes: a flat CEPS
 * table with the names in each row, or a MAIN table whose numeric codes lead to LOCALIDADES,
 * BAIRROS and TIPO. CEPs 01001000 and 20010000 exist in both, so the same lookup can be checked
 * against either. CriarLayoutNovoComChaves extends CriarLayoutNovo and must not be called after it
 * on the same database, since CREATE TABLE fails on an existing table.
 */
#pragma once
#include "TAbsDataBase.h"

// The two layouts of the postal-code directory as small fixtures: both hold the
// same Praça da Sé, plus a second street so that a CEP that rewrote the
// statement would find a row.

inline void CriarLayoutNovo(TAbsDataBase *pBase)
{
    pBase->ExecuteSQL(nullptr, QStringLiteral(
        "CREATE TABLE CEPS (UF VARCHAR(2), CIDADE VARCHAR(60), BAIRRO VARCHAR(60), TIPO_LOGRADOURO VARCHAR(30), "
        "LOGRADOURO VARCHAR(100), LOGRADOURO_COMPLETO VARCHAR(150), CEP VARCHAR(8), COMPLEMENTO VARCHAR(60), "
        "NOME VARCHAR(100), CHAVE_CONSULTA VARCHAR(100))"));
    // The columns not listed stay null, LOGRADOURO_COMPLETO and CHAVE_CONSULTA among them, until
    // CriarLayoutNovoComChaves fills them.
    const QString lInsert = QStringLiteral(
        "insert into CEPS (UF, CIDADE, BAIRRO, TIPO_LOGRADOURO, LOGRADOURO, CEP) values (?, ?, ?, ?, ?, ?)");
    pBase->ExecuteSQL(nullptr, lInsert, {Variant("SP"), Variant(QStringLiteral("São Paulo")), Variant(QStringLiteral("Sé")),
                                         Variant(QStringLiteral("Praça")), Variant(QStringLiteral("da Sé")),
                                         Variant("01001000")});
    pBase->ExecuteSQL(nullptr, lInsert, {Variant("RJ"), Variant("Rio de Janeiro"), Variant("Centro"), Variant("Rua"),
                                         Variant("Primeiro de Marco"), Variant("20010000")});
}

inline void CriarLayoutAntigo(TAbsDataBase *pBase)
{
    // No foreign keys tie the four tables, so the rows below can go in before those they refer to.
    // The inserts name no columns: their values follow the column order declared here.
    pBase->ExecuteSQL(nullptr, QStringLiteral("CREATE TABLE MAIN (CEP VARCHAR(8), NOME VARCHAR(100), LOCALIDADE "
                                              "INTEGER, CODIGO_BAIRRO_INI INTEGER, CODIGO_BAIRRO_FIM INTEGER, "
                                              "CODIGO_TIPO INTEGER)"));
    pBase->ExecuteSQL(nullptr, QStringLiteral("CREATE TABLE LOCALIDADES (CODIGO INTEGER, NOME VARCHAR(60), UF VARCHAR(2))"));
    pBase->ExecuteSQL(nullptr, QStringLiteral("CREATE TABLE BAIRROS (LOCALIDADE INTEGER, CODIGO INTEGER, NOME VARCHAR(60))"));
    pBase->ExecuteSQL(nullptr, QStringLiteral("CREATE TABLE TIPO (CODIGO INTEGER, ABREV VARCHAR(30))"));
    const QString lMain = QStringLiteral("insert into MAIN values (?, ?, ?, ?, ?, ?)");
    // Locality 1 is São Paulo, type 7 is Praça, and district codes 2 + 3 = 5 lead to Sé.
    pBase->ExecuteSQL(nullptr, lMain, {Variant("01001000"), Variant(QStringLiteral("da Sé")), Variant(1), Variant(2),
                                       Variant(3), Variant(7)});
    // Here the end code is 0, so the sum is the start code itself: 1 + 0 = 1, which is Centro in
    // locality 2.
    pBase->ExecuteSQL(nullptr, lMain, {Variant("20010000"), Variant("Primeiro de Marco"), Variant(2), Variant(1),
                                       Variant(0), Variant(8)});
    const QString lLocal = QStringLiteral("insert into LOCALIDADES values (?, ?, ?)");
    pBase->ExecuteSQL(nullptr, lLocal, {Variant(1), Variant(QStringLiteral("São Paulo")), Variant("SP")});
    pBase->ExecuteSQL(nullptr, lLocal, {Variant(2), Variant("Rio de Janeiro"), Variant("RJ")});
    const QString lBairro = QStringLiteral("insert into BAIRROS values (?, ?, ?)");
    // The district is start + end code (5); 2 and 3 alone are decoys.
    pBase->ExecuteSQL(nullptr, lBairro, {Variant(1), Variant(2), Variant("Centro")});
    pBase->ExecuteSQL(nullptr, lBairro, {Variant(1), Variant(3), Variant("Liberdade")});
    pBase->ExecuteSQL(nullptr, lBairro, {Variant(1), Variant(5), Variant(QStringLiteral("Sé"))});
    pBase->ExecuteSQL(nullptr, lBairro, {Variant(2), Variant(1), Variant("Centro")});
    const QString lTipo = QStringLiteral("insert into TIPO values (?, ?)");
    pBase->ExecuteSQL(nullptr, lTipo, {Variant(7), Variant(QStringLiteral("Praça"))});
    pBase->ExecuteSQL(nullptr, lTipo, {Variant(8), Variant("Rua")});
}

// The newer layout with its search columns filled, as the street search reads
// it, plus a Rua da Se in Rio (the word SE in two states) and a street with a
// quote in its name.
inline void CriarLayoutNovoComChaves(TAbsDataBase *pBase)
{
    CriarLayoutNovo(pBase);
    // The CEP picks the row, and each one occurs once at this point, so every update changes a
    // single street.
    const QString lChaves = QStringLiteral("update CEPS set LOGRADOURO_COMPLETO = ?, CHAVE_CONSULTA = ? where CEP = ?");
    // The key holds upper-case words without accents, each between bars, so a pattern like %|SE|%
    // finds the whole word and not a longer one containing it. The full name keeps its accents: SÉ
    // there, SE in the key.
    pBase->ExecuteSQL(nullptr, lChaves, {Variant(QStringLiteral("PRAÇA DA SÉ")),
                                         Variant("|PRACA|DA|SE|SAO|PAULO|SP|01001000|"), Variant("01001000")});
    pBase->ExecuteSQL(nullptr, lChaves, {Variant("RUA PRIMEIRO DE MARCO"),
                                         Variant("|RUA|PRIMEIRO|DE|MARCO|CENTRO|RIO|DE|JANEIRO|RJ|20010000|"),
                                         Variant("20010000")});
    const QString lInsert = QStringLiteral("insert into CEPS (UF, CIDADE, BAIRRO, TIPO_LOGRADOURO, LOGRADOURO, "
                                           "LOGRADOURO_COMPLETO, CEP, CHAVE_CONSULTA) values (?, ?, ?, ?, ?, ?, ?, ?)");
    // Shares |SE| with the Praça da Sé row but carries RJ, so a search for that word narrows to
    // one row only when the state counts.
    pBase->ExecuteSQL(nullptr, lInsert, {Variant("RJ"), Variant("Rio de Janeiro"), Variant("Centro"), Variant("Rua"),
                                         Variant("da Se"), Variant("RUA DA SE"), Variant("20020000"),
                                         Variant("|RUA|DA|SE|CENTRO|RIO|DE|JANEIRO|RJ|20020000|")});
    // The quote goes in as a parameter and needs no doubling here; it stays in both the full name
    // and the key.
    pBase->ExecuteSQL(nullptr, lInsert, {Variant("SP"), Variant("Santos"), Variant("Centro"), Variant("Rua"),
                                         Variant("D'Avila"), Variant("RUA D'AVILA"), Variant("11010000"),
                                         Variant("|RUA|D'AVILA|CENTRO|SANTOS|SP|11010000|")});
}
