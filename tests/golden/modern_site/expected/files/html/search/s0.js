kfoSearch.shard(0,[
["archer","Jane Archer","1881\u2013","","d0000/I4.html"],
["archer","Thomas \u0022Tom\u0022 Archer","1850\u20131911","Oldtown, Kent, England","d0000/I1.html"],
["archer","William Archer","1878\u2013","","d0000/I3.html"],
["archier","Thomas \u0022Tom\u0022 Archer","1850\u20131911","Oldtown, Kent, England","d0000/I1.html","Thomas Archier"],
["brook","Eliza Brook","1852\u20131920","","d0000/I2.html"],
["cole","Henry Cole","1880\u20131944","","d0000/I5.html"],
["eliza","Eliza Brook","1852\u20131920","","d0000/I2.html"],
["henry","Henry Cole","1880\u20131944","","d0000/I5.html"],
["jane","Jane Archer","1881\u2013","","d0000/I4.html"],
["thomas","Thomas \u0022Tom\u0022 Archer","1850\u20131911","Oldtown, Kent, England","d0000/I1.html"],
["tom","Thomas \u0022Tom\u0022 Archer","1850\u20131911","Oldtown, Kent, England","d0000/I1.html"],
["william","William Archer","1878\u2013","","d0000/I3.html"],
]);
